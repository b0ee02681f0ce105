#include "ui/builds/ShortcutList.h"

namespace {

struct Shortcut {
    const char* keys;
    const char* does;
};

// The main window's keys first (BuildTools.h, MainWindowKeys.h,
// AnalysisCompanion.h), then the analysis window's.
const Shortcut kShortcuts[] = {
    {"Ctrl+Shift+C", "复制当前配装的代码"},
    {"Ctrl+Shift+V", "应用剪贴板中的配装代码"},
    {"Ctrl+Z", "撤销"},
    {"Ctrl+Y, Ctrl+Shift+Z", "重做"},
    {"Ctrl+P", "固定当前配装，在“对比”页与之后的配装对比"},
    {"F2", "打开或关闭分析窗口（分析窗口中也可按 Esc 关闭）"},
    {"Tab, Shift+Tab", "在酒馆、头像、标签页、等级、商店、物品、物品栏和附加属性间移动"},
    {"方向键", "在头像、商店物品和物品栏的格子间移动"},
    {"Enter, 空格", "点击有焦点的按钮或图片"},
    {"F1", "（分析窗口）列出全部快捷键"},
    {"Ctrl+C", "（分析窗口“成长”页）复制表格"},
    {"Ctrl+Return, Ctrl+Enter", "（分析窗口“配装优化”页）开始优化"},
};

}  // namespace

std::string ShortcutList() {
    std::string list = "快捷键";
    for (const Shortcut& s : kShortcuts) list += std::string("\r") + s.keys + "    " + s.does;
    return list;
}
