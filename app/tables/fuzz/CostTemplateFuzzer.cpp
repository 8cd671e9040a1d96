// libFuzzer entry: any bytes given to the cost template reader must end in a
// loaded table or a reported refusal, never in a crash, a leak or undefined
// behaviour.

#include "FuzzInputFile.h"
#include "model/ScriptedMessageService.h"
#include "model/UnitConversion.h"
#include "tables/CostTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fundara::CostOptionsRecord costs;
    fundara::ScriptedMessageService messages;
    // Into an SI design, so that a template of another system is converted.
    fundara::LoadShaftCostTemplate(fundara::fuzz::InputFile(data, size), costs, fundara::UnitSystem::SI, messages);
    return 0;
}
