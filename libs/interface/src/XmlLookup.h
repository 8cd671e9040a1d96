#pragma once
// Child lookups on the loaded tree, with the interface file's rules: names
// compare exactly; a container is the first child of its name; a value element
// is the last child of its name; child-node counts include comments and
// processing instructions, which the loader keeps for that reason.

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace fundara {

bool HasChildNodes(pugi::xml_node node);
int ChildNodeCount(pugi::xml_node node);
bool IsElementNamed(pugi::xml_node node, std::string_view name);

// Empty node when there is none.
pugi::xml_node FirstChildElement(pugi::xml_node parent, std::string_view name);
int CountChildElements(pugi::xml_node parent, std::string_view name);

// The text of an element and its descendants, without surrounding blanks.
std::string ElementText(pugi::xml_node element);

// The text of the last child of that name; empty when there is none.
std::string LastChildText(pugi::xml_node parent, std::string_view name);

enum class FieldState { Present, Missing, Empty };
struct Field {
    FieldState state;
    std::string text;
};
// A value element: missing, present with empty text, or present with text.
Field ReadField(pugi::xml_node parent, std::string_view name);

}  // namespace fundara
