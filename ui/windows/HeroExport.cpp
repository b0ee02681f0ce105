#include "ui/windows/HeroExport.h"

#include "model/TextLines.h"
#include "model/files/ExportTimestamp.h"

namespace {

constexpr const char* kBanner = "----------K.V.R.Z----------";
constexpr const char* kRule = "---------------------------";
constexpr const char* kVersionLabel = "Label2";

// Appends a value's lines. The value is its own line, so it ends with a
// break: an empty value is one empty line, and a value ending in a break is
// followed by an empty one.
void appendValue(std::vector<std::string>& lines, const std::string& value) {
    for (std::string& line : SplitTextLines(value + "\r\n")) lines.push_back(std::move(line));
}

std::string tabs(int count) {
    return std::string(static_cast<std::size_t>(count), '\t');
}

// One row of the detail tab as the file shows it: the fixed texts between
// the captions of its three columns.
struct DetailRow {
    const char* label1;
    const char* value1;
    int tabs1;
    const char* label2;
    const char* value2;
    int tabs2;
    const char* label3;
    const char* value3;
};

constexpr DetailRow kDetailRows[] = {
    {"初始攻击力: ", "stxtAtak2", 2, "|初始护甲:", "stxtArmr01", 4,
     "|攻击前/后摇:", "stxtAtakAnim"},
    {"力量:", "stxtStre2", 4, "|移动速度:", "stxtMoveSped", 4, "|施法前/后摇摆:", "stxtCastAnim"},
    {"敏捷:", "stxtAgil2", 4, "|射程:", "stxtAtakRnge2", 6, "|白天/夜间视野:", "stxtsigh"},
    {"智力:", "stxtInte2", 4, "|基础攻击间隔:", "stxtAtakTime0", 1, "|射速:", "stxtMislSped"},
};

}  // namespace

std::vector<std::string> HeroExportLines(const CHero& hero, const ControlSurface& window,
                                         const QDateTime& now) {
    std::vector<std::string> lines;
    auto add = [&lines](const std::string& text) { appendValue(lines, text); };

    add(kBanner);
    add("VEXLO版本:" + window.caption(kVersionLabel));
    add(ExportTimestamp(now));
    add(kRule);
    add(hero.HeroName + tabs(2) + hero.HeroNameEn);
    add(hero.HeroTitleCN + tabs(2) + hero.HeroTitleEn);
    for (const DetailRow& row : kDetailRows) {
        add(row.label1 + window.caption(row.value1) + tabs(row.tabs1) + row.label2 +
            window.caption(row.value2) + tabs(row.tabs2) + row.label3 + window.caption(row.value3));
    }
    add("");
    add("【技能】");

    const std::vector<std::vector<const std::string*>> skills = {
        {&hero.Skill1Name, &hero.Skill1Introduce, &hero.Skill1Note, &hero.Skill1Level1,
         &hero.Skill1Level2, &hero.Skill1Level3, &hero.Skill1Level4},
        {&hero.Skill2Name, &hero.Skill2Introduce, &hero.Skill2Note, &hero.Skill2Level1,
         &hero.Skill2Level2, &hero.Skill2Level3, &hero.Skill2Level4},
        {&hero.Skill3Name, &hero.Skill3Introduce, &hero.Skill3Note, &hero.Skill3Level1,
         &hero.Skill3Level2, &hero.Skill3Level3, &hero.Skill3Level4},
        // The file stops after the fourth skill's third level.
        {&hero.Skill4Name, &hero.Skill4Introduce, &hero.Skill4Note, &hero.Skill4Level1,
         &hero.Skill4Level2, &hero.Skill4Level3},
    };
    for (std::size_t k = 0; k < skills.size(); ++k) {
        if (k > 0) add("");
        for (const std::string* text : skills[k]) add(*text);
    }
    return lines;
}
