/*
 * Maps each build-code problem to a message in Chinese, naming the source and the serial number
 * when a hero or item is not offered, and ends every message with a line saying that the build was
 * not changed.
 */
#include "model/builds/BuildCodeTexts.h"

#include "model/builds/BuildCodeError.h"

std::string BuildCodeTexts::Refusal(const BuildCodeError& error, const std::string& source) {
    // Only the two not-offered cases put this number into the text.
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
