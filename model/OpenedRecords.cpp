#include "model/OpenedRecords.h"

#include <cstdint>

#include "data/DataAccess.h"
#include "data/DataError.h"

namespace {

// One copy per data set, rebuilt when the data set behind DataMo changes or
// opens again.
template <typename Records>
class CachedRecords {
public:
    const std::shared_ptr<const Records>& of(DataSet& dataSet) {
        if (!m_records || m_dataSet != &dataSet || m_snapshotId != dataSet.snapshotId()) {
            m_records = std::make_shared<const Records>(dataSet);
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
