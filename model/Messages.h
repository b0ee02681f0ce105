#pragma once

// The fixed texts of the failure messages. "\r" starts a new line in a box.
namespace Messages {
inline constexpr const char* kDatabaseModelError =
    "数据库错误，请检查data\\hsdata.mdb是否可用\r您不恰当的修改可能会导致此问题";
inline constexpr const char* kFirstSelectionError =
    "数据库错误，请将\\data\\hsdata.mdb替换为正确的版本\r或者重新安装程序（推荐）";
inline constexpr const char* kShopError =
    "数据库错误，请检查data\\hsdata.mdb是否可用\r或者\r文件缺失，请检查\\Data\\Image\\Item\\\r"
    "下是否丢失文件或者有文件损坏";
// Followed by one more line: the program's download page.
inline constexpr const char* kStartupDatabaseErrorPrefix =
    "程序初始化错误\r数据库连接失败\r请检查\\data\\hsdata.mdb是否被修改\r"
    "或者是否正在被另外的应用程序使用\r如果您不能确定出错原因，请重新下载程序（推荐）\r";
}  // namespace Messages
