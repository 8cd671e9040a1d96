#include "interface/KorvanShaftInterface.h"

#include "InterfaceDocumentBuilder.h"
#include "InterfaceFileReader.h"

namespace fundara {

bool KorvanShaftInterface::ReadShaftXMLFile(const std::string& /*Appname*/, const std::string& Filename,
                                            int16_t /*bConsiderLoads*/, int16_t& iErrorCode,
                                            EngineeringDesignInfoXML& udtEnggDesInfo, PierErrors& udtGenPierError,
                                            PierErrors& /*udtGenPileError*/)
{
    return ReadInterfaceFile(Filename, toAppVersionNo_, iErrorCode, udtEnggDesInfo, udtGenPierError);
}

bool KorvanShaftInterface::CreateXMLDoc(const EngineeringDesignInfoXML& udtGenEnggDesInfo,
                                        std::unique_ptr<pugi::xml_document>& objXML, int16_t& ErrorCode)
{
    return BuildInterfaceDocument(udtGenEnggDesInfo, objXML, ErrorCode);
}

}  // namespace fundara
