/*
 * ShortcutList turns the fixed table kShortcuts into one rich-text string, a bold heading followed
 * by a table with one row for each entry, in the table's order.
 */
#include "ui/builds/ShortcutList.h"

namespace {

// One row of the list: the keys as the user reads them, and what they do.
struct Shortcut {
    const char* keys;
    const char* does;
};

// The main window's keys first (BuildTools.h, MainWindowKeys.h,
// AnalysisCompanion.h), then the analysis window's.
const Shortcut kShortcuts[] = {
    {"Ctrl+Shift+C", "复制当前配装的代码（两个窗口中都可用）"},
    {"Ctrl+Shift+V", "应用剪贴板中的配装代码"},
    {"Ctrl+Z", "撤销"},
    {"Ctrl+Y, Ctrl+Shift+Z", "重做"},
    {"Ctrl+P", "固定当前配装，在“对比”页与之后的配装对比"},
    {"F2", "打开或关闭分析窗口（分析窗口中也可按 Esc 关闭，先关闭打开的下拉列表）"},
    {"Tab, Shift+Tab", "在酒馆、头像、标签页、等级、商店、物品、物品栏和附加属性间移动"},
    {"方向键", "在头像、商店物品和物品栏的格子间移动"},
    {"Enter, 空格", "点击有焦点的按钮或图片"},
    {"F1", "列出全部快捷键"},
    {"Ctrl+Tab, Ctrl+PgDown", "（分析窗口）下一个标签页，焦点在表格中也可"},
    {"Ctrl+Shift+Tab, Ctrl+PgUp", "（分析窗口）上一个标签页"},
    {"Enter", "（分析窗口）对表格的当前行操作：选中英雄、载入配装、采用优化结果"},
    {"F2, Delete", "（分析窗口“配装”页列表中）重命名、删除配装；Ctrl+Z 恢复删除的配装"},
    {"Ctrl+C", "（分析窗口“成长”页）复制表格"},
    {"Ctrl+Return, Ctrl+Enter", "（分析窗口“配装优化”页）开始优化"},
};

}  // namespace

std::string ShortcutList() {
    // The right padding on each key cell keeps every description at least 16 pixels clear of the
    // keys column.
    std::string list = "<p><b>快捷键</b></p><table cellspacing=\"2\">";
    for (const Shortcut& s : kShortcuts)
        list += std::string("<tr><td style=\"padding-right:16px\">") + s.keys + "</td><td>" +
                s.does + "</td></tr>";
    return list + "</table>";
}
