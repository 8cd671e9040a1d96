#include "interface/InterfaceDocumentText.h"

#include "core/Text.h"

#include <sstream>
#include <string_view>

namespace fundara {

namespace {

// A text node made only of blanks is the document's layout (its CR-LF line
// breaks) and is written as it stands.
bool IsLayout(std::string_view text) { return TrimBlanks(text).empty(); }

// Escapes what XML would not read back as written. A carriage return inside a
// value becomes a character reference: written raw, a reader's end-of-line
// handling would turn it into a line feed ("A\rB" would come back "A\nB").
void AppendEscaped(std::string& out, std::string_view text, bool inAttribute)
{
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"':
            out += inAttribute ? "&quot;" : "\"";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 && (inAttribute || (c != '\n' && c != '\t'))) {
                out += "&#" + std::to_string(static_cast<int>(c)) + ";";
            } else {
                out += c;
            }
        }
    }
}

void AppendStartTag(std::string& out, pugi::xml_node element)
{
    out += '<';
    out += element.name();
    for (pugi::xml_attribute attribute : element.attributes()) {
        out += ' ';
        out += attribute.name();
        out += "=\"";
        AppendEscaped(out, attribute.value(), true);
        out += '"';
    }
    out += '>';
}

void AppendEndTag(std::string& out, pugi::xml_node element)
{
    out += "</";
    out += element.name();
    out += '>';
}

// Any other kind of node (comment, processing instruction, CDATA) as the DOM
// itself writes it.
void AppendAsTheDomWrites(std::string& out, pugi::xml_node node)
{
    std::ostringstream text;
    node.print(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    out += text.str();
}

// Walks the tree in document order without recursion, so that no depth of
// nesting can exhaust the stack. An element without children still gets a
// start and an end tag.
void AppendChildren(std::string& out, pugi::xml_node parent, EmptyElementForm empty)
{
    pugi::xml_node node = parent.first_child();
    while (node) {
        if (node.type() == pugi::node_element) {
            const bool selfClosing = !node.first_child() && empty == EmptyElementForm::SelfClosing;
            AppendStartTag(out, node);
            if (selfClosing) out.insert(out.size() - 1, "/");
            if (node.first_child()) {
                node = node.first_child();
                continue;
            }
            if (!selfClosing) AppendEndTag(out, node);
        } else if (node.type() == pugi::node_pcdata) {
            const std::string_view text = node.value();
            if (IsLayout(text)) {
                out += text;
            } else {
                AppendEscaped(out, text, false);
            }
        } else {
            AppendAsTheDomWrites(out, node);
        }
        while (!node.next_sibling() && node.parent() != parent) {
            node = node.parent();
            AppendEndTag(out, node);
        }
        node = node.next_sibling();
    }
}

}  // namespace

std::string XmlChildrenText(pugi::xml_node parent, EmptyElementForm empty)
{
    std::string text;
    AppendChildren(text, parent, empty);
    return text;
}

std::string InterfaceDocumentText(const pugi::xml_document& document)
{
    return XmlChildrenText(document, EmptyElementForm::StartAndEndTag) + "\r\n";
}

}  // namespace fundara
