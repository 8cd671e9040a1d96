#pragma once
// The saved form of a design interface document: UTF-8, no declaration, no
// indentation, the document's own CR-LF line breaks, and a CR-LF after the
// root element's end tag.

#include <pugixml.hpp>

#include <filesystem>
#include <string>

namespace fundara {

std::string InterfaceDocumentText(const pugi::xml_document& document);

// False when the file cannot be written.
bool SaveInterfaceDocument(const pugi::xml_document& document, const std::filesystem::path& path);

}  // namespace fundara
