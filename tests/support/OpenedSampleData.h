#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/FixtureDataTree.h"
#include "tools/sampledata/SampleSource.h"

class TDataMo;

// The shipped sample data set, written into a temporary Data tree and opened
// as the program opens it: DataMo is this tree's while the object lives.
class OpenedSampleData {
public:
    explicit OpenedSampleData(const std::string& sourceDirectory);
    ~OpenedSampleData();
    OpenedSampleData(const OpenedSampleData&) = delete;
    OpenedSampleData& operator=(const OpenedSampleData&) = delete;

    const SampleSource& source() const { return m_source; }
    // The serial numbers of the items the shops offer, in order.
    const std::vector<std::int32_t>& offeredItems() const { return m_offered; }

private:
    SampleSource m_source;
    FixtureDataTree m_tree;
    std::unique_ptr<TDataMo> m_dataModule;
    std::vector<std::int32_t> m_offered;
};
