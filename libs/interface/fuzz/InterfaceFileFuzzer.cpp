// libFuzzer entry: any bytes given to the design interface file reader must
// end in read records or a refusal, never in a crash, a leak or undefined
// behaviour.

#include "FuzzInputFile.h"
#include "interface/KorvanShaftInterface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fundara::KorvanShaftInterface reader;
    reader.SetToAppVersionNo(1.0);
    int16_t code = 0;
    fundara::EngineeringDesignInfoXML read;
    fundara::PierErrors pierErrors;
    fundara::PierErrors pileErrors;
    reader.ReadShaftXMLFile("fuzz", fundara::fuzz::InputFile(data, size), 0, code, read, pierErrors, pileErrors);
    return 0;
}
