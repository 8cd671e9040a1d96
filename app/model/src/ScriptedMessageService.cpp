#include "model/ScriptedMessageService.h"

namespace fundara {

MessageAnswer ScriptedMessageService::Show(const std::string& text, MessageButtons buttons, MessageIcon icon,
                                           const std::string& title)
{
    shown_.push_back({text, buttons, icon, title});
    if (!answers_.empty()) {
        const MessageAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    case MessageButtons::RetryCancel:
        return MessageAnswer::Retry;
    default:
        return MessageAnswer::Ok;
    }
}

std::optional<std::string> ScriptedMessageService::Input(const std::string& prompt, const std::string&,
                                                         const std::string& defaultText)
{
    prompts_.push_back(prompt);
    if (!inputs_.empty()) {
        std::optional<std::string> input = std::move(inputs_.front());
        inputs_.pop_front();
        return input;
    }
    return defaultText;
}

}  // namespace fundara
