#include "XmlLookup.h"

#include "core/Text.h"

namespace fundara {

namespace {

// Walks the subtree in document order without recursion: a file may nest
// elements deeper than the stack could follow.
void AppendText(pugi::xml_node element, std::string& text)
{
    pugi::xml_node node = element.first_child();
    while (node) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            text += node.value();
        } else if (node.type() == pugi::node_element && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (!node.next_sibling() && node.parent() != element) node = node.parent();
        node = node.next_sibling();
    }
}

}  // namespace

bool HasChildNodes(pugi::xml_node node) { return static_cast<bool>(node.first_child()); }

int ChildNodeCount(pugi::xml_node node)
{
    int count = 0;
    for ([[maybe_unused]] pugi::xml_node child : node.children()) ++count;
    return count;
}

bool IsElementNamed(pugi::xml_node node, std::string_view name)
{
    return node.type() == pugi::node_element && name == node.name();
}

pugi::xml_node FirstChildElement(pugi::xml_node parent, std::string_view name)
{
    for (pugi::xml_node child : parent.children()) {
        if (IsElementNamed(child, name)) return child;
    }
    return {};
}

int CountChildElements(pugi::xml_node parent, std::string_view name)
{
    int count = 0;
    for (pugi::xml_node child : parent.children()) {
        if (IsElementNamed(child, name)) ++count;
    }
    return count;
}

std::string ElementText(pugi::xml_node element)
{
    std::string text;
    AppendText(element, text);
    return std::string(TrimBlanks(text));
}

std::string LastChildText(pugi::xml_node parent, std::string_view name)
{
    pugi::xml_node last;
    for (pugi::xml_node child : parent.children()) {
        if (IsElementNamed(child, name)) last = child;
    }
    return last ? ElementText(last) : std::string{};
}

Field ReadField(pugi::xml_node parent, std::string_view name)
{
    if (!FirstChildElement(parent, name)) {
        return {FieldState::Missing, {}};
    }
    std::string text = LastChildText(parent, name);
    const FieldState state = text.empty() ? FieldState::Empty : FieldState::Present;
    return {state, std::move(text)};
}

}  // namespace fundara
