#include "ui/builds/BuildMessages.h"

#include "model/builds/BuildCodeError.h"

std::string BuildMessages::Refusal(const BuildCodeError& error, const std::string& source) {
    const std::string number = std::to_string(error.value());
    std::string why;
    switch (error.problem()) {
        case BuildCodeProblem::Malformed:
            why = "剪贴板里的文字不是配装代码";
            break;
        case BuildCodeProblem::CheckFailed:
            why = "配装代码校验不符，可能有字符抄错或遗漏";
            break;
        case BuildCodeProblem::UnknownVersion:
            why = "配装代码的格式版本未知，可能来自更新的程序";
            break;
        case BuildCodeProblem::LevelOutOfRange:
            why = "配装代码中的等级超出 1～25";
            break;
        case BuildCodeProblem::ExtraOutOfRange:
            why = "配装代码中的附加属性超出范围";
            break;
        case BuildCodeProblem::HeroNotOffered:
            why = "本数据没有" + source + "中的英雄（编号 " + number + "）";
            break;
        case BuildCodeProblem::ItemNotOffered:
            why = "本数据没有" + source + "中的物品（编号 " + number + "）";
            break;
    }
    return why + "\r配装未作任何改动";
}

std::string BuildMessages::UnreadableList(const std::string& why, const std::string& keptAside) {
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
