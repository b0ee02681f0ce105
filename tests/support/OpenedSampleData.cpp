/*
 * Writes the sample heroes and items into a fixture Data tree, makes a data module over it and
 * sets it as the global DataMo, then opens both datasets. The destructor clears DataMo before the
 * members, the module among them, are destroyed.
 */
#include "tests/support/OpenedSampleData.h"

#include "data/DataAccess.h"
#include "data/store/GameDatabase.h"

OpenedSampleData::OpenedSampleData(const std::string& sourceDirectory)
    : m_source(ReadSampleSource(sourceDirectory)) {
    m_tree.writeDatabase({m_source.heroes.content(), m_source.items.content()});
    m_dataModule = std::make_unique<TDataMo>([](const std::string&) {}, OpenGameDatabase);
    DataMo = m_dataModule.get();
    DataMo->ADODataSetHero.Open();
    DataMo->ADODataSetItem.Open();
    for (int sn = 1; sn <= m_source.items.rowCount(); ++sn)
        if (m_source.items.offered(sn)) m_offered.push_back(sn);
}

OpenedSampleData::~OpenedSampleData() {
    DataMo = nullptr;
}
