#include "model/OpenedRecords.h"

#include <cstdint>

#include "data/DataAccess.h"
#include "data/DataError.h"
#include "data/GameTables.h"

namespace {

// The text of the error an operation on a data set throws.
template <typename Operation>
std::string failureOf(Operation operation) {
    try {
        operation();
    } catch (const DataError& e) {
        return e.what();
    }
    return {};
}

// The records of a data set's table as read.
template <typename Records>
Records recordsOf(DataSet& dataSet) {
    return Records(dataSet.table());
}

// A data set that is not open gives item records whose every look-up and
// read fails as on it.
template <>
ItemRecords recordsOf<ItemRecords>(DataSet& dataSet) {
    if (dataSet.Active()) return ItemRecords(dataSet.table());
    return ItemRecords::Unopened(
        failureOf([&] { dataSet.Locate(GameTables::kItemKey, 0); }),
        [&](const ColumnName& column) { return failureOf([&] { dataSet.FieldValue(column); }); });
}

// One copy per data set, rebuilt when the data set behind DataMo changes or
// opens again.
template <typename Records>
class CachedRecords {
public:
    const std::shared_ptr<const Records>& of(DataSet& dataSet) {
        if (!m_records || m_dataSet != &dataSet || m_snapshotId != dataSet.snapshotId()) {
            m_records = std::make_shared<const Records>(recordsOf<Records>(dataSet));
            m_dataSet = &dataSet;
            m_snapshotId = dataSet.snapshotId();
        }
        return m_records;
    }

private:
    const DataSet* m_dataSet = nullptr;
    std::uint64_t m_snapshotId = 0;
    std::shared_ptr<const Records> m_records;
};

CachedRecords<HeroRecords> g_heroes;
CachedRecords<ItemRecords> g_items;
CachedRecords<ItemCatalogue> g_catalogue;

TDataMo& dataModule() {
    if (DataMo == nullptr) throw DataError("游戏数据未打开");
    return *DataMo;
}

}  // namespace

GameRecords OpenedGameRecords() {
    TDataMo& data = dataModule();
    return GameRecords(g_heroes.of(data.ADODataSetHero), g_items.of(data.ADODataSetItem));
}

const ItemRecords& OpenedItemRecords() {
    return *g_items.of(dataModule().ADODataSetItem);
}

std::shared_ptr<const ItemCatalogue> OpenedItemCatalogue() {
    return g_catalogue.of(dataModule().ADODataSetItem);
}
