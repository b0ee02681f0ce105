/*
 * Lists the skill-list window's controls in stacking order: a portrait, two fixed-size captions
 * and a read-only, word-wrapping memo, followed by ten icon pictures laid out by a loop over their
 * tags.
 */
#include "ui/windows/Unit2Layout.h"

std::vector<ControlSpec> Form2Layout() {
    using K = ControlKind;
    std::vector<ControlSpec> rows = {
        {.name = "Image1", .kind = K::Picture, .place = {16, 16, 64, 64}, .flags = kAutoSize},
        {.name = "StaticText1",
         .kind = K::StaticText,
         .place = {104, 24, 137, 17},
         .caption = "召唤师技能列表",
         .flags = kFixedSize},
        {.name = "StaticText2",
         .kind = K::StaticText,
         .place = {88, 48, 257, 17},
         .caption = "游戏中输入-invokelist可以查看召唤师的技能",
         .flags = kFixedSize},
        {.name = "Memo1",
         .kind = K::Memo,
         .place = {128, 96, 217, 273},
         .flags = kReadOnly | kWordWrap},
    };
    // Tag order is reading order over two columns; the names run down the
    // left column (Image2 … Image6), then the right one (Image7 … Image11).
    const char* const tooltips[] = {"急速冷却", "寒冰之墙", "幽灵漫步", "灵动迅捷", "强袭飓风",
                                    "电磁脉冲", "阳炎冲击", "熔炉精灵", "浑沌陨石", "超震声波"};
    for (int tag = 1; tag <= Form2Look::kIconCount; ++tag) {
        // Tag 4 gives column 1 and row 1, so its name is Image8 and it sits at (64, 152). Tag 3
        // gives column 0 and row 1, so it is Image3 at (8, 152).
        const int column = (tag - 1) % 2, row = (tag - 1) / 2;
        const int number = column == 0 ? 2 + row : 7 + row;
        // Icons are 49 px on a 56 px pitch, leaving 7 px between them. The right column ends at x
        // = 113, left of the memo at 128. The last row (tag 10, row 4) starts at y = 320.
        rows.push_back({.name = "Image" + std::to_string(number),
                        .kind = K::Picture,
                        .place = {8 + 56 * column, 96 + 56 * row, 49, 49},
                        .hint = tooltips[tag - 1],
                        .showHint = HintSwitch::On,
                        .tag = tag,
                        .flags = kStretched | kHandCursor});
    }
    return rows;
}
