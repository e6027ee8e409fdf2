#include "data/tables/thrift_serialize.h"
#include "pack/content_error.h"
#include "pack/steps.h"
#include "pack/tables/table_set.h"

namespace foothill::pack {
namespace {

template <class T>
void WriteTable(Job& job, const SourceTable<T>& source) {
    const std::string name = T::TypeName() + "_txtpkg";
    const std::optional<std::vector<std::uint8_t>> bytes = ThriftSerialize::Serialize(&source.table);
    if (!bytes) throw ContentError(name, "the table could not be written");
    job.assets.Write(Path("ResTxt") / (name + ".bytes"),
                     std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    job.catalogue.assets.insert(name);
}

}  // namespace

// Nothing is written while any table is wrong: at run time one bad table would only hang the loading panel.
// A content folder without tables has none to pack; one with tables must have them all.
void PackTables(Job& job) {
    const Path folder = job.content / "tables";
    if (!std::filesystem::is_directory(folder)) return;
    ErrorList errors;
    const TableSet tables = ReadTables(folder, errors);
    CheckTables(tables, job.content.parent_path() / "src", job.catalogue, errors);
    errors.ThrowIfAny();
    std::apply([&](const auto&... table) { (WriteTable(job, table), ...); }, tables.tables);
}

}  // namespace foothill::pack
