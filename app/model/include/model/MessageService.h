#pragma once
// How the engineering and the dialogs speak to the user: a message with
// buttons, and a one-line input. The shell gives the Qt form; tests give a
// scripted one, so that nothing below the windows depends on a widget.

#include <optional>
#include <string>

namespace fundara {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageIcon { None, Information, Exclamation, Critical, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

class MessageService {
public:
    virtual ~MessageService() = default;

    virtual MessageAnswer Show(const std::string& text, MessageButtons buttons = MessageButtons::Ok,
                               MessageIcon icon = MessageIcon::None, const std::string& title = {}) = 0;

    // nullopt when the user cancels.
    virtual std::optional<std::string> Input(const std::string& prompt, const std::string& title = {},
                                             const std::string& defaultText = {}) = 0;
};

}  // namespace fundara
