#include "interface/InterfaceDocumentText.h"

#include <fstream>
#include <sstream>

namespace fundara {

std::string InterfaceDocumentText(const pugi::xml_document& document)
{
    // Raw output keeps the CR-LF text nodes as the only line breaks; a value
    // element without text still gets a start and an end tag on its line.
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration | pugi::format_no_empty_element_tags,
                  pugi::encoding_utf8);
    text << "\r\n";
    return text.str();
}

bool SaveInterfaceDocument(const pugi::xml_document& document, const std::filesystem::path& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << InterfaceDocumentText(document);
    file.close();
    return static_cast<bool>(file);
}

}  // namespace fundara
