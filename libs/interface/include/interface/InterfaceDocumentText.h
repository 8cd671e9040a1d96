#pragma once
// The saved form of a design interface document: UTF-8, no declaration, no
// indentation, the document's own CR-LF line breaks, and a CR-LF after the
// root element's end tag.

#include <pugixml.hpp>

#include <string>

namespace fundara {

// How an element without children is written: "<a></a>" or "<a/>".
enum class EmptyElementForm { StartAndEndTag, SelfClosing };

// The children of `parent` as XML text, without indentation of its own: a text
// made only of blanks is the document's layout and is written as it stands;
// any other text escapes what a reader would not give back as written, a
// carriage return included ("&#13;": raw, a reader's end-of-line handling turns
// "A\rB" into "A\nB").
std::string XmlChildrenText(pugi::xml_node parent, EmptyElementForm empty);

// The document's text, to be written with a safe write of the caller's.
std::string InterfaceDocumentText(const pugi::xml_document& document);

}  // namespace fundara
