// foothill-pack: packs the content, draws a contact sheet of an atlas, or draws the program's icon.
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/components.h"
#include "pack/art/contact_sheet.h"
#include "pack/art/icon.h"
#include "pack/pack.h"

// Parses the options, runs the one task that was chosen and turns an exception into a message on
// stderr and a failing exit code.
int main(int argc, char** argv) {
    using namespace foothill::pack;

    Path content = "content";
    Path assets;
    Path picture;
    ContactSheet sheet;
    Path icon;
    int icon_size = 0;

    CLI::App app("Turns Foothill's content into the assets that the game loads.", "foothill-pack");
    // The forced callback passes the default through the same check as a given value, so a missing
    // "content" folder is reported by the parser.
    app.add_option("--content", content, "The folder of sources")
        ->check(CLI::ExistingDirectory)
        ->force_callback()
        ->default_str("content");
    // Exactly one of the three tasks must be given. The branches below rely on it: if it is
    // neither the icon nor the contact sheet, it is --assets.
    auto* task = app.add_option_group("Task")->require_option(1);
    task->add_option("--assets", assets, "Pack into this folder");
    auto* look = task->add_option("--contact-sheet", sheet.atlas, "Draw the sprites of this atlas");
    auto* out = app.add_option("--out", picture, "The PNG file of the contact sheet or of the icon");
    look->needs(out);
    auto* drawn = task->add_option("--icon", icon, "Draw this SVG as a square PNG")->check(CLI::ExistingFile);
    drawn->needs(out);
    drawn->needs(app.add_option("--size", icon_size, "The icon's side in pixels")->check(CLI::PositiveNumber));
    app.add_option("--filter", sheet.filters, "Only sprites whose name or file name holds one of these texts");
    app.add_option("--zoom", sheet.zoom, "Pixels of the contact sheet per texel")->check(CLI::PositiveNumber);
    // Returns from main by itself, both after a mistake in the options and after --help.
    CLI11_PARSE(app, argc, argv);

    try {
        foothill::RegisterComponents();
        // An option counts as true when it was given on the command line.
        if (*drawn) {
            WriteIcon(icon, icon_size, picture);
        } else if (*look) {
            WriteContactSheet(content, sheet, picture);
        } else if (const int written = Pack(content, assets)) {
            // Reached only with a count other than 0, so otherwise the run ends without a word.
            fmt::print("Packed {} files into {}\n", written, assets.string());
        }
    } catch (const std::exception& error) {
        // Content mistakes gathered in an ErrorList arrive as one exception, so this may print
        // several lines.
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
