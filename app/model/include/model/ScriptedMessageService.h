#pragma once
// A message service for tests: records what was shown and answers from a
// script. An unscripted question gets the first button's answer (Ok or Yes)
// and an unscripted input gets its default text.

#include "model/MessageService.h"

#include <deque>
#include <vector>

namespace fundara {

class ScriptedMessageService : public MessageService {
public:
    struct Shown {
        std::string text;
        MessageButtons buttons;
        MessageIcon icon;
        std::string title;
    };

    void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    void QueueInput(std::optional<std::string> input) { inputs_.push_back(std::move(input)); }

    const std::vector<Shown>& Messages() const { return shown_; }
    const std::vector<std::string>& Prompts() const { return prompts_; }
    void Clear() { shown_.clear(); prompts_.clear(); }

    MessageAnswer Show(const std::string& text, MessageButtons buttons, MessageIcon icon,
                       const std::string& title) override;
    std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;

private:
    std::deque<MessageAnswer> answers_;
    std::deque<std::optional<std::string>> inputs_;
    std::vector<Shown> shown_;
    std::vector<std::string> prompts_;
};

}  // namespace fundara
