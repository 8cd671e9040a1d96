#pragma once
// The design interface object: reads a design interface file into the
// interface records and builds the XML document of one foundation for export.
// Created by the main program for one import or one export, then released.

#include "interface/InterfaceRecords.h"
#include "interface/VersionValue.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace fundara {

class KorvanShaftInterface {
public:
    // Held for the caller; only ToAppVersionNo takes part in a read: a file
    // whose receiving-application version is lower is refused. Each keeps the
    // kind of value it was given and is Empty until set.
    const VersionValue& SchemaVersionNo() const { return schemaVersionNo_; }
    void SetSchemaVersionNo(VersionValue value) { schemaVersionNo_ = std::move(value); }
    const VersionValue& FromAppVersionNo() const { return fromAppVersionNo_; }
    void SetFromAppVersionNo(VersionValue value) { fromAppVersionNo_ = std::move(value); }
    const VersionValue& ToAppVersionNo() const { return toAppVersionNo_; }
    void SetToAppVersionNo(VersionValue value) { toAppVersionNo_ = std::move(value); }

    // Reads `Filename` into `udtEnggDesInfo` and lists the faulty piers of the
    // last foundation read in `udtGenPierError`. True when the whole file was
    // read. `iErrorCode` is set only when a code applies (interface_code) and is
    // never cleared, so callers pass 0. `Appname`, `bConsiderLoads` and
    // `udtGenPileError` are part of the call and not used: load cases are always read.
    bool ReadShaftXMLFile(const std::string& Appname, const std::string& Filename, int16_t bConsiderLoads,
                          int16_t& iErrorCode, EngineeringDesignInfoXML& udtEnggDesInfo,
                          PierErrors& udtGenPierError, PierErrors& udtGenPileError);

    // Builds the document of foundation 1 and its piers (no load cases) into
    // `objXML`; save its InterfaceDocumentText through a safe write. `ErrorCode` is 0 or a
    // writing code of interface_code. True when a document was handed back; on
    // False `objXML` is left as passed.
    bool CreateXMLDoc(const EngineeringDesignInfoXML& udtGenEnggDesInfo, std::unique_ptr<pugi::xml_document>& objXML,
                      int16_t& ErrorCode);

private:
    VersionValue schemaVersionNo_;
    VersionValue fromAppVersionNo_;
    VersionValue toAppVersionNo_;
};

}  // namespace fundara
