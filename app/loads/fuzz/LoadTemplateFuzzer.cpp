// libFuzzer entry: any bytes given to the load template reader, and the lists
// it reads given to the combination text check, must end in a checked
// template or a reported refusal, never in a crash, a leak or undefined
// behaviour. Every correction the check asks for is cancelled, and the
// question whether to stop loading is answered Yes. A template the check
// lets through holds only load case names the combination texts can carry:
// any other would reach the design and make its next template unsavable.

#include "FuzzInputFile.h"
#include "loads/CombinationTextCheck.h"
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
    if (!read.complete) return 0;
    if (fundara::CheckLoadTemplateTexts(read.lists, messages).complete) {
        for (const std::string& name : read.lists.loadCases)
            if (!fundara::CombinationsCanName(name)) __builtin_trap();
    }
    return 0;
}
