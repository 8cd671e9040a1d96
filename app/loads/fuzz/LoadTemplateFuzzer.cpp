// libFuzzer entry: any bytes given to the load template reader, and the lists
// it reads given to the combination text check, must end in a checked
// template or a reported refusal, never in a crash, a leak or undefined
// behaviour. Every correction the check asks for is cancelled, and the
// question whether to stop loading is answered Yes.

#include "FuzzInputFile.h"
#include "loads/templates/LoadTemplateFile.h"
#include "loads/templates/LoadTemplateTextCheck.h"
#include "model/ScriptedMessageService.h"

namespace {

// Answers every question with its first button (Yes: stop loading) and
// cancels every correction.
class CancellingMessages : public fundara::ScriptedMessageService {
public:
    std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    CancellingMessages messages;
    fundara::LoadTemplateRead read = fundara::LoadTemplate(fundara::fuzz::InputFile(data, size), messages);
    if (read.complete) fundara::CheckLoadTemplateTexts(read.lists, messages);
    return 0;
}
