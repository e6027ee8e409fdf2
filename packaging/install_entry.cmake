# Installs the menu entry with the installed game's full path in its Exec line, so that the entry starts the game
# whether or not the prefix's bin is on the PATH. Run by `cmake --install`, after FOOTHILL_ENTRY_SOURCE and
# FOOTHILL_ENTRY_WRITTEN are set.

set(game "${CMAKE_INSTALL_PREFIX}/bin/foothill")
# The entry's Exec line quotes an argument that holds a space.
if(game MATCHES " ")
    set(game "\"${game}\"")
endif()
file(READ "${FOOTHILL_ENTRY_SOURCE}" entry)
string(REPLACE "\nExec=foothill\n" "\nExec=${game}\n" entry "${entry}")
file(WRITE "${FOOTHILL_ENTRY_WRITTEN}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${FOOTHILL_ENTRY_WRITTEN}")
