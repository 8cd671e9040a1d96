#pragma once
// Element helpers shared by the template files (cost tables here, load
// templates in the loads dialogs): opening a template file and placing a
// template in it, appending a child with the indentation the files are
// written with, and finding, counting and reading children by name.
// Names compare exactly; the whitespace text nodes of a document loaded with
// its whitespace have no name and so never match.

#include "model/MessageService.h"

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fundara {

// The root of a file that holds templates of several kinds side by side.
inline constexpr std::string_view kCombinedTemplateRoot = "KVTarvoTemplate";

// Where the template element `name` goes when a template of its kind is saved
// to `path`, building `document` from the file: the root of a new file, or of
// a file whose root is `name` (written whole); the last child of a combined
// template (root kCombinedTemplateRoot, or any root holding a `name` child),
// whose former `name` child goes only after the user agrees. Any other file
// is never overwritten: the user is told that it "is not a " `kindName` and
// nothing is returned, as after the user's No.
std::optional<pugi::xml_node> PlaceTemplateElement(const std::filesystem::path& path, pugi::xml_document& document,
                                                   std::string_view name, std::string_view kindName,
                                                   MessageService& messages);

// Writes `document` as built, without a declaration of its own, through a safe
// write: a failure leaves the previous file whole and throws std::system_error
// naming the file and the reason.
void SaveTemplateDocument(const pugi::xml_document& document, const std::filesystem::path& path);

enum class TemplateOpening { Opened, Failed, OtherKind };

// Loads `path` into `document` with `parseOptions` and finds the template
// element `name`: the root, or else the root's first child so called. A parse
// error (with its line), an empty root, and a file without the element
// (`otherKindMessage`) are told to the user.
TemplateOpening OpenTemplateElement(const std::filesystem::path& path, pugi::xml_document& document,
                                    unsigned parseOptions, std::string_view name,
                                    const std::string& otherKindMessage, MessageService& messages,
                                    pugi::xml_node& element);

// Which parent names sit at which depth of a kind of template file. Before a
// new child come a line break and as many tabs as its parent's depth; after a
// container a line break and, unless the parent is a top name, one tab.
struct TemplateIndentation {
    std::vector<std::string_view> depth1;
    std::vector<std::string_view> depth2;
    std::vector<std::string_view> depth3;
    int otherDepth;
    std::vector<std::string_view> topNames;

    int DepthOf(std::string_view parentName) const;
    bool IsTopName(std::string_view name) const;
};

extern const TemplateIndentation kCostTemplateIndentation;
extern const TemplateIndentation kLoadTemplateIndentation;

// A flag of the records (-1 true, 0 false), written "True" or "False".
struct TemplateFlag {
    int16_t value;
};
using TemplateValue = std::variant<std::string, int16_t, float, TemplateFlag>;

// The value as the file holds it: decimal text, a single-precision number with
// at most seven significant digits, "True"/"False".
std::string TemplateText(const TemplateValue& value);

// Appends the indentation and an element `name` to `parent`. A value whose
// text is empty makes the element a container, handed back in `newElement`
// for its own children; any other value becomes the element's text and
// `newElement` is left alone.
void AppendTemplateElement(const TemplateIndentation& indentation, pugi::xml_node parent,
                           pugi::xml_node& newElement, std::string_view name, const TemplateValue& value);

// The element in which a template records the unit system of the design it
// was written from: "English", "Metric" or "SI". It comes first in the
// template element; the readers of older files pass over it, as they pass
// over every element they do not look for.
inline constexpr std::string_view kTemplateUnitSystem = "UnitSystem";

// Appends kTemplateUnitSystem to the template element `parent` for the unit
// system code `inpUnits`; nothing for a code outside 0..2.
void AppendTemplateUnitSystem(const TemplateIndentation& indentation, pugi::xml_node parent, int16_t inpUnits);

// How many children of `parent` are called `name`; `found` -1 when any, else 0.
int16_t CountTemplateElements(pugi::xml_node parent, std::string_view name, int16_t& found);

// The first child called `name` (empty when none). Status: 0 after the search,
// -2 when `parent` has no children at all.
pugi::xml_node FindTemplateElement(pugi::xml_node parent, std::string_view name, int16_t& status);

// True with `element` set to the first child called `name`; false, `element`
// untouched, when there is none.
bool GetTemplateElement(pugi::xml_node parent, std::string_view name, pugi::xml_node& element);

// The text of the last child called `name` into `value`; false, `value`
// untouched, when there is none.
bool ReadTemplateValue(pugi::xml_node node, std::string_view name, std::string& value);

}  // namespace fundara
