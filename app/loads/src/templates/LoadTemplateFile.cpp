#include "loads/templates/LoadTemplateFile.h"

#include "core/Text.h"
#include "loads/CombinationTextCheck.h"
#include "loads/LoadTexts.h"
#include "model/CombinationText.h"
#include "model/UnitNames.h"
#include "settings/ProgramMessage.h"
#include "project/TemplateXml.h"

#include <pugixml.hpp>

#include <optional>
#include <string>

namespace fundara {

namespace {

struct TemplateList {
    const char* list;
    const char* item;
    const char* name;
    std::vector<std::string> LoadTemplateLists::*entries;
};

// The three lists in the order the file holds them and the reader reads them.
constexpr TemplateList kLists[] = {
    {"LoadCases", "LoadCase", "LoadCaseName", &LoadTemplateLists::loadCases},
    {"AllowableLoadCombinations", "AllowableLoadCombination", "AllowableLoadCombinationName",
     &LoadTemplateLists::allowableCombinations},
    {"UltimateLoadCombinations", "UltimateLoadCombination", "UltimateLoadCombinationName",
     &LoadTemplateLists::ultimateCombinations},
};

void AppendList(pugi::xml_node loadInformation, const TemplateList& kind, const std::vector<std::string>& entries)
{
    const TemplateIndentation& layout = kLoadTemplateIndentation;
    pugi::xml_node list;
    pugi::xml_node unused;
    AppendTemplateElement(layout, loadInformation, list, kind.list, std::string());
    for (const std::string& entry : entries) {
        pugi::xml_node item;
        AppendTemplateElement(layout, list, item, kind.item, std::string());
        AppendTemplateElement(layout, item, unused, kind.name, entry);
    }
}

// All the text inside `node`, joined in document order.
void AppendTextOf(pugi::xml_node node, std::string& text)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else if (child.type() == pugi::node_element)
            AppendTextOf(child, text);
    }
}

// Reads the items of one list; false when the template has no such list.
bool ReadList(pugi::xml_node loadInformation, const TemplateList& kind, std::vector<std::string>& entries)
{
    pugi::xml_node list;
    if (!GetTemplateElement(loadInformation, kind.list, list))
        return false;
    for (pugi::xml_node item : list.children(kind.item)) {
        std::string text;
        AppendTextOf(item, text);
        entries.push_back(std::move(text));
    }
    return true;
}

}  // namespace

bool SaveTemplate(const std::filesystem::path& path, const LoadTemplateLists& lists, int16_t inpUnits,
                  MessageService& messages)
{
    try {
        pugi::xml_document document;
        const std::optional<pugi::xml_node> loadInformation =
            PlaceTemplateElement(path, document, kLoadTemplateRoot, "load template", messages);
        if (!loadInformation)
            return false;
        AppendTemplateUnitSystem(kLoadTemplateIndentation, *loadInformation, inpUnits);
        for (const TemplateList& kind : kLists)
            AppendList(*loadInformation, kind, lists.*kind.entries);
        SaveTemplateDocument(document, path);
        return true;
    } catch (const std::exception& failure) {
        ShowProgramMessage(messages, std::string("There was an error in function SaveTemplate.  The error was ") +
                                         failure.what());
        return false;
    }
}

LoadTemplateLists LoadTemplateListsOf(const ShaftRecord& design)
{
    LoadTemplateLists lists;
    for (int32_t i = 1; i <= design.iNumLoadCase; ++i)
        lists.loadCases.push_back(design.udtLoads[i].sCase);
    for (int32_t i = 1; i <= design.iNumAllLoadComb; ++i)
        lists.allowableCombinations.push_back(
            CombinationText(design.udtLoads, design.udtAllLoadCombs[i].rAllFactors, design.iNumLoadCase));
    for (int32_t i = 1; i <= design.iNumUltLoadComb; ++i)
        lists.ultimateCombinations.push_back(
            CombinationText(design.udtLoads, design.udtUltLoadCombs[i].rAllFactors, design.iNumLoadCase));
    return lists;
}

bool SaveLoadTemplate(const std::filesystem::path& path, const ShaftRecord& design, MessageService& messages)
{
    // A design read from an older file may hold a name that no combination
    // text can carry: its template would never load again.
    for (int32_t i = 1; i <= design.iNumLoadCase && design.udtLoads.Contains(i); ++i) {
        if (!CombinationsCanName(design.udtLoads[i].sCase)) {
            ShowProgramMessage(messages, "The load template was not saved: it could not be loaded again.\r" +
                                             load_texts::UnnameableLoadCaseMessage(design.udtLoads[i].sCase));
            return false;
        }
    }
    LoadTemplateLists lists;
    try {
        lists = LoadTemplateListsOf(design);
    } catch (const std::exception& failure) {
        ShowProgramMessage(messages, std::string("There was an error in function SaveLoadTemplate.  The error was ") +
                                         failure.what());
        return false;
    }
    return SaveTemplate(path, lists, design.udtDesignParams.iInpUnits, messages);
}

LoadTemplateRead LoadTemplate(const std::filesystem::path& path, MessageService& messages)
{
    LoadTemplateRead read;
    pugi::xml_document document;
    pugi::xml_node loadInformation;
    // Whitespace-only text is dropped, so the writers' indentation is never
    // among the children walked nor in the texts taken.
    if (OpenTemplateElement(path, document, pugi::parse_default, kLoadTemplateRoot,
                            "This is not a Veltrane Load Template file!", messages,
                            loadInformation) != TemplateOpening::Opened)
        return read;
    std::string system;
    if (ReadTemplateValue(loadInformation, kTemplateUnitSystem, system)) {
        if (const std::optional<UnitSystem> recorded = UnitSystemNamed(TrimBlanks(system)))
            read.inpUnits = static_cast<int16_t>(*recorded);
    }
    for (const TemplateList& kind : kLists) {
        if (!ReadList(loadInformation, kind, read.lists.*kind.entries))
            return read;
    }
    read.complete = true;
    return read;
}

}  // namespace fundara
