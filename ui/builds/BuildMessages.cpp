/*
 * Composes the saved-builds list messages; each "\r" starts a new line in the box.
 */
#include "ui/builds/BuildMessages.h"

std::string BuildMessages::UnreadableList(const std::string& why, const std::string& keptAside) {
    // An empty keptAside means the unreadable file could not be renamed.
    if (keptAside.empty())
        return "配装列表文件无法读取：" + why +
               "\r也无法改名保存，本次运行不会写入它，列表从空开始";
    return "配装列表文件无法读取：" + why + "\r原文件已改名保存为\r" + keptAside + "\r列表从空开始";
}

std::string BuildMessages::UnwritableList(const std::string& why) {
    return "配装列表无法保存\r" + why;
}

std::string BuildMessages::UnreadableImport(const std::string& why) {
    return "无法导入配装列表\r" + why;
}
