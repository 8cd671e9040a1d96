#include "InterfaceFileReader.h"

#include "FoundationReader.h"
#include "HeaderReader.h"
#include "XmlLookup.h"
#include "interface/InterfaceCodes.h"

#include <pugixml.hpp>

#include <exception>
#include <limits>

namespace fundara {

namespace {

namespace code = interface_code;

// Comments and processing instructions are kept because they count as child
// nodes. Nothing from a document type declaration is resolved: pugixml reads
// no DTD and fetches no external entity. The fragment mode keeps stray text
// beside the root so that a document with it, or with two roots, is refused
// instead of being read in part.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_fragment;

bool LoadWellFormed(pugi::xml_document& document, const std::string& filename)
{
    if (!document.load_file(filename.c_str(), kParseOptions)) return false;
    int elements = 0;
    for (pugi::xml_node node : document.children()) {
        if (node.type() == pugi::node_element) {
            ++elements;
        } else if (node.type() != pugi::node_comment && node.type() != pugi::node_pi) {
            return false;
        }
    }
    return elements == 1;
}

class Reader {
public:
    Reader(const VersionValue& requiredReceiverVersion, int16_t& errorCode, EngineeringDesignInfoXML& info,
           PierErrors& pierErrors)
        : requiredReceiverVersion_(requiredReceiverVersion), errorCode_(errorCode), info_(info),
          pierErrors_(pierErrors)
    {
    }

    bool Read(pugi::xml_node root)
    {
        if (!HasChildNodes(root)) return Fail(code::kEmptyDocument);

        const pugi::xml_node general = FirstChildElement(root, "GeneralParameters");
        if (!general) return Fail(code::kNoGeneralParameters);
        if (!HasChildNodes(general)) return Fail(code::kEmptyGeneralParameters);
        if (!ReadApplications(general)) return false;

        const pugi::xml_node unitTypes = FirstChildElement(general, "UnitTypes");
        if (!unitTypes) return Fail(code::kNoUnitTypes);
        // Without unit elements the English defaults stand; the read goes on.
        if (!HasChildNodes(unitTypes)) errorCode_ = code::kEmptyUnitTypes;
        info_.udtGenInfo.udtUnits = ReadUnitTypes(unitTypes);

        const pugi::xml_node structure = FirstChildElement(root, "StructureInformation");
        if (!structure) return Fail(code::kNoStructureInformation);
        if (!HasChildNodes(structure)) return Fail(code::kEmptyStructureInformation);
        return ReadFoundations(structure);
    }

private:
    bool Fail(int16_t code)
    {
        errorCode_ = code;
        return false;
    }

    // The three applications; a receiving application older than the caller
    // requires refuses the file.
    bool ReadApplications(pugi::xml_node general)
    {
        const pugi::xml_node applications = FirstChildElement(general, "ApplicationsInformation");
        if (!applications) return false;
        BoundedArray<AppInfoXML>& records = info_.udtGenInfo.udtAppInterface;
        records.Redim(1, ChildNodeCount(applications));

        const pugi::xml_node from = FirstChildElement(applications, "FromApplication");
        if (!HasChildNodes(FirstChildElement(from, "ApplicationDetail"))) return false;
        const AppInfoXML writer = ReadApplicationDetail(from);

        const AppInfoXML receiver = ReadApplicationDetail(FirstChildElement(applications, "ToApplication"));
        // Compared at the precision of the file's version, so 2.3 given as a
        // double accepts a file version of 2.3.
        const auto required = VersionAsSingle(requiredReceiverVersion_);
        if (!required) return false;
        if (receiver.rVersion < *required) return Fail(code::kReceiverVersionTooLow);

        const AppInfoXML schema = ReadApplicationDetail(FirstChildElement(applications, "SchemaInformation"));
        if (records.Count() < 3) return false;
        records[1] = writer;
        records[2] = receiver;
        records[3] = schema;
        return true;
    }

    bool ReadFoundations(pugi::xml_node structure)
    {
        const int count = CountChildElements(structure, "FoundationGeometry");
        if (count == 0) return Fail(code::kNoFoundationGeometry);
        if (count > std::numeric_limits<int16_t>::max()) return false;
        StructureInfoXML& structureInfo = info_.udtStructureInfo;
        structureInfo.iNumFoundations = static_cast<int16_t>(count);
        structureInfo.udtFoundationInfo.Redim(1, count);

        int16_t number = 0;
        for (pugi::xml_node child : structure.children()) {
            if (!IsElementNamed(child, "FoundationGeometry")) continue;
            ++number;
            if (!ReadFoundation(child, structureInfo.udtFoundationInfo[number], pierErrors_)) {
                return Fail(code::kFoundationUnreadable);
            }
        }
        return true;
    }

    const VersionValue& requiredReceiverVersion_;
    int16_t& errorCode_;
    EngineeringDesignInfoXML& info_;
    PierErrors& pierErrors_;
};

}  // namespace

bool ReadInterfaceFile(const std::string& filename, const VersionValue& requiredReceiverVersion, int16_t& errorCode,
                       EngineeringDesignInfoXML& info, PierErrors& pierErrors)
{
    if (filename.empty()) return false;
    pugi::xml_document document;
    if (!LoadWellFormed(document, filename)) {
        errorCode = code::kNotLoaded;
        return false;
    }
    try {
        return Reader(requiredReceiverVersion, errorCode, info, pierErrors).Read(document.document_element());
    } catch (const std::exception&) {
        // A record that cannot be sized or indexed ends the read without a code.
        return false;
    }
}

}  // namespace fundara
