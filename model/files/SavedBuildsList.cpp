#include "model/files/SavedBuildsList.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

// "NAME (2)": the name a build takes when NAME is taken.
std::string numbered(const std::string& name, int number) {
    return name + " (" + std::to_string(number) + ")";
}

// NAME for "NAME (k)" with k a number; empty for any other name.
std::string_view unnumbered(std::string_view name) {
    const std::size_t open = name.rfind(" (");
    if (open == std::string_view::npos || !name.ends_with(')')) return {};
    const std::string_view digits = name.substr(open + 2, name.size() - open - 3);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), digit)) return {};
    return name.substr(0, open);
}

// The list's names, for choosing a free one in constant time: an import may
// bring as many builds as the file's size limit allows.
class Names {
public:
    explicit Names(const std::vector<SavedBuild>& list) {
        for (const SavedBuild& saved : list) m_taken.insert(saved.name);
    }
    bool taken(const std::string& name) const { return m_taken.contains(name); }
    // The name, or the first free one of "NAME (2)", "NAME (3)", …; taken
    // from now on.
    std::string claim(const std::string& name) {
        std::string candidate = name;
        int& suffix = m_nextSuffix.try_emplace(name, 2).first->second;
        while (taken(candidate)) candidate = numbered(name, suffix++);
        m_taken.insert(candidate);
        return candidate;
    }

private:
    std::unordered_set<std::string> m_taken;
    std::unordered_map<std::string, int> m_nextSuffix;
};

}  // namespace

void SavedBuildsList::Save(std::vector<SavedBuild>& list, SavedBuild saved) {
    const auto same = std::find_if(list.begin(), list.end(),
                                   [&](const SavedBuild& kept) { return kept.name == saved.name; });
    if (same != list.end())
        *same = std::move(saved);
    else
        list.push_back(std::move(saved));
}

std::string SavedBuildsList::UnusedName(const std::vector<SavedBuild>& list) {
    const Names names(list);
    for (std::size_t n = list.size() + 1;; ++n)
        if (std::string name = "配装 " + std::to_string(n); !names.taken(name)) return name;
}

void SavedBuildsList::Remove(std::vector<SavedBuild>& list, const SavedBuild& shown) {
    const auto at = std::find(list.begin(), list.end(), shown);
    if (at != list.end()) list.erase(at);
}

void SavedBuildsList::Rename(std::vector<SavedBuild>& list, const SavedBuild& shown,
                             const std::string& name) {
    const auto at = std::find(list.begin(), list.end(), shown);
    if (at == list.end() || name == shown.name) return;
    at->name = Names(list).claim(name);
}

void SavedBuildsList::Restore(std::vector<SavedBuild>& list, std::size_t row,
                              const SavedBuild& deleted) {
    const auto at = list.begin() + static_cast<std::ptrdiff_t>(std::min(row, list.size()));
    list.insert(at, {Names(list).claim(deleted.name), deleted.build});
}

void SavedBuildsList::Import(std::vector<SavedBuild>& list, const std::vector<SavedBuild>& builds) {
    Names names(list);
    // Each build under its own name and, when numbered, under the name it
    // was numbered from: an import of NAME finds the build a former import
    // of the same file saved as "NAME (2)".
    std::unordered_multimap<std::string, Build> held;
    const auto hold = [&held](const std::string& name, const Build& build) {
        held.emplace(name, build);
        if (const std::string_view from = unnumbered(name); !from.empty())
            held.emplace(std::string(from), build);
    };
    for (const SavedBuild& saved : list) hold(saved.name, saved.build);
    for (const SavedBuild& saved : builds) {
        const auto [first, last] = held.equal_range(saved.name);
        if (std::any_of(first, last, [&](const auto& kept) { return kept.second == saved.build; }))
            continue;
        std::string name = names.claim(saved.name);
        hold(name, saved.build);
        list.push_back({std::move(name), saved.build});
    }
}
