/*
 * Writes and reads the XML template files with pugixml. A save takes its element from
 * PlaceTemplateElement, which starts a new document or clears a place in the one on disk, has it
 * filled through AppendTemplateElement, and ends in SaveTemplateDocument. A load starts with
 * OpenTemplateElement, after which the find, count and read functions look only at the direct
 * children of the node they are given. Indentation is stored as text nodes in the tree, chosen by
 * the parent's name from a TemplateIndentation table.
 */
#include "project/TemplateXml.h"

#include "core/Numbers.h"
#include "interface/InterfaceDocumentText.h"
#include "model/UnitNames.h"
#include "project/SafeFileWrite.h"
#include "settings/ProgramMessage.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace fundara {

namespace {

bool Holds(const std::vector<std::string_view>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

void AppendText(pugi::xml_node parent, const char* text)
{
    parent.append_child(pugi::node_pcdata).set_value(text);
}

// The type test matters because a processing instruction also has a name and must not pass for an
// element.
bool Named(pugi::xml_node node, std::string_view name)
{
    return node.type() == pugi::node_element && name == node.name();
}

// An existing file keeps everything around the template element that is
// replaced: its declaration, comments and line breaks as they stand.
constexpr unsigned kKeepEverything = (pugi::parse_full | pugi::parse_ws_pcdata) & ~pugi::parse_eol;

// The line of a parse error, counted from 1.
long LineOf(const std::filesystem::path& path, std::ptrdiff_t offset)
{
    // Binary mode keeps every byte, so that the count agrees with the parser's byte offset. For
    // "a\nb\nc" and offset 4 the loop reads two line breaks and returns 3. An unreadable file
    // gives 1.
    std::ifstream file(path, std::ios::binary);
    long line = 1;
    char c;
    for (std::ptrdiff_t i = 0; i < offset && file.get(c); ++i)
        line += c == '\n' ? 1 : 0;
    return line;
}

}  // namespace

std::optional<pugi::xml_node> PlaceTemplateElement(const std::filesystem::path& path, pugi::xml_document& document,
                                                   std::string_view name, std::string_view kindName,
                                                   MessageService& messages)
{
    const std::string element(name);
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return document.append_child(element.c_str());

    // A failed parse can leave a partial tree behind, so both branches below also test loaded
    // before they trust the root.
    const bool loaded = static_cast<bool>(document.load_file(path.c_str(), kKeepEverything));
    pugi::xml_node root = document.document_element();
    if (loaded && root.name() == name) {
        // The template is the whole document here, so it is started over without a question. The
        // reset ends the life of root, which must not be used after it.
        document.reset();
        return document.append_child(element.c_str());
    }
    pugi::xml_node old = root.child(element.c_str());
    if (loaded && (root.name() == kCombinedTemplateRoot || old)) {
        if (old) {
            const MessageAnswer answer =
                messages.Show("This is a KV Tarvo Template file.  Do you want to replace the existing Options "
                              "Template node?",
                              MessageButtons::YesNo, MessageIcon::None, std::string(settings::kApplicationName));
            // Leaving before remove_child keeps the loaded tree whole; the caller gets no node to
            // fill.
            if (answer != MessageAnswer::Yes)
                return std::nullopt;
            root.remove_child(old);
        }
        // The new element becomes the last child of the root, wherever the old one stood.
        return root.append_child(element.c_str());
    }
    ShowProgramMessage(messages, "The file " + path.string() + " is not a " + std::string(kindName) +
                                     " and was not replaced.\rPlease choose another file name.");
    return std::nullopt;
}

void SaveTemplateDocument(const pugi::xml_document& document, const std::filesystem::path& path)
{
    // The text is complete before the file is touched; it then goes through a temporary file and a
    // rename, and a system failure reaches the caller as std::system_error.
    WriteFileSafely(path, XmlChildrenText(document, EmptyElementForm::SelfClosing));
}

TemplateOpening OpenTemplateElement(const std::filesystem::path& path, pugi::xml_document& document,
                                    unsigned parseOptions, std::string_view name,
                                    const std::string& otherKindMessage, MessageService& messages,
                                    pugi::xml_node& element)
{
    const pugi::xml_parse_result parsed = document.load_file(path.c_str(), parseOptions);
    if (!parsed) {
        ShowProgramMessage(messages, std::string("The file you are trying to load has the following error: ") +
                                         parsed.description() + "\rThis occurred at line number " +
                                         std::to_string(LineOf(path, parsed.offset)));
        return TemplateOpening::Failed;
    }
    const pugi::xml_node root = document.document_element();
    // This also catches a missing root, since a null pugixml node has no children. A root with
    // nothing but attributes counts as empty too.
    if (!root.first_child()) {
        ShowProgramMessage(messages, "The XML document loaded is empty. Please try again.");
        return TemplateOpening::Failed;
    }
    element = root;
    // The template may be the root itself or a direct child of it; in the second case
    // GetTemplateElement moves element from the root to that child.
    if (root.name() != name && !GetTemplateElement(root, name, element)) {
        ShowProgramMessage(messages, otherKindMessage);
        return TemplateOpening::OtherKind;
    }
    return TemplateOpening::Opened;
}

const TemplateIndentation kCostTemplateIndentation{
    {"FormworkInformation", "ShaftCostStructure", "OptionsInformation"},
    {"Units&Codes", "Concrete", "ReinforcingSteel", "SoilGeneral", "RebarSizes", "General", "SoilAxial", "UnitCost"},
    {},
    3,
    {"FormworkInformation", "ShaftCostInformation", "OptionsInformation"}};

// A child of "LoadCases" gets two tabs, one of "LoadCase" three, and one under a parent in no list
// four.
const TemplateIndentation kLoadTemplateIndentation{
    {"LoadInformation"},
    {"LoadCases", "AllowableLoadCombinations", "UltimateLoadCombinations"},
    {"LoadCase", "AllowableLoadCombination", "UltimateLoadCombination"},
    4,
    {"LoadInformation"}};

// Gives the number of tabs before a child of parentName; the lists are tried in order, so a name
// in two of them takes the smaller depth.
int TemplateIndentation::DepthOf(std::string_view parentName) const
{
    if (Holds(depth1, parentName)) return 1;
    if (Holds(depth2, parentName)) return 2;
    if (Holds(depth3, parentName)) return 3;
    return otherDepth;
}

bool TemplateIndentation::IsTopName(std::string_view name) const { return Holds(topNames, name); }

std::string TemplateText(const TemplateValue& value)
{
    struct Text {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(int16_t number) const { return std::to_string(number); }
        std::string operator()(float number) const { return SingleToText(number); }
        // Any value but zero is "True", so -1 and 1 write the same text.
        std::string operator()(TemplateFlag flag) const { return flag.value != 0 ? "True" : "False"; }
    };
    return std::visit(Text{}, value);
}

void AppendTemplateElement(const TemplateIndentation& indentation, pugi::xml_node parent,
                           pugi::xml_node& newElement, std::string_view name, const TemplateValue& value)
{
    AppendText(parent, "\r\n");
    for (int tab = 0; tab < indentation.DepthOf(parent.name()); ++tab)
        AppendText(parent, "\t");
    // The copy supplies the terminating null that pugixml needs and a string_view need not have.
    pugi::xml_node element = parent.append_child(std::string(name).c_str());
    const std::string text = TemplateText(value);
    if (!text.empty()) {
        element.text().set(text.c_str());
        return;
    }
    // Only an element without text is handed back, as a container for further children; with a
    // text value newElement stays as it was. An empty string value takes this path too.
    newElement = element;
    // This break goes into the parent, after the element, so that the parent's end tag starts on
    // its own line: with one tab, or with none for a top name.
    AppendText(parent, "\r\n");
    if (!indentation.IsTopName(parent.name()))
        AppendText(parent, "\t");
}

void AppendTemplateUnitSystem(const TemplateIndentation& indentation, pugi::xml_node parent, int16_t inpUnits)
{
    const std::optional<UnitSystem> system = AsUnitSystem(inpUnits);
    // A number that is no known unit system writes no element at all.
    if (!system)
        return;
    pugi::xml_node unused;
    AppendTemplateElement(indentation, parent, unused, kTemplateUnitSystem,
                          std::string(kUnitSystemNames.For(*system)));
}

int16_t CountTemplateElements(pugi::xml_node parent, std::string_view name, int16_t& found)
{
    int16_t count = 0;
    for (pugi::xml_node child : parent.children())
        count += Named(child, name) ? 1 : 0;
    // Two matches return 2 and set found to -1; no match returns 0 and sets it to 0.
    found = count > 0 ? int16_t{-1} : int16_t{0};
    return count;
}

pugi::xml_node FindTemplateElement(pugi::xml_node parent, std::string_view name, int16_t& status)
{
    // The status tells only whether the parent has any child node, text included: it is 0 even
    // when the name is not found, so callers must test the returned node.
    status = parent.first_child() ? int16_t{0} : int16_t{-2};
    for (pugi::xml_node child : parent.children()) {
        if (Named(child, name))
            return child;
    }
    return {};
}

bool GetTemplateElement(pugi::xml_node parent, std::string_view name, pugi::xml_node& element)
{
    int16_t status = 0;
    const pugi::xml_node found = FindTemplateElement(parent, name, status);
    if (!found)
        return false;
    // Assigned only on success, so a caller's node survives a failed search.
    element = found;
    return true;
}

bool ReadTemplateValue(pugi::xml_node node, std::string_view name, std::string& value)
{
    bool read = false;
    for (pugi::xml_node child : node.children()) {
        if (Named(child, name)) {
            // The loop runs on, so the last of several equal names wins, unlike
            // FindTemplateElement, which takes the first. An empty element sets "" and counts as
            // read; a missing one leaves value alone, so a default set beforehand stays.
            value = child.text().get();
            read = true;
        }
    }
    return read;
}

}  // namespace fundara
