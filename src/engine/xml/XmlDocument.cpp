#include "engine/xml/XmlDocument.h"

#include <pugixml.hpp>

#include <string>

namespace engine::xml {

namespace {

Element Convert(const pugi::xml_node& node, int depth) {
    if (depth > kMaxDepth) throw XmlError("elements nested deeper than " + std::to_string(kMaxDepth) + " levels");
    Element element;
    element.name = node.name();
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
    return element;
}

}  // namespace

const std::string* Element::attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes)
        if (key == attributeName) return &value;
    return nullptr;
}

Element ParseDocument(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) throw XmlError(std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset));
    int roots = 0;
    for (const pugi::xml_node& node : document.children())
        if (node.type() == pugi::node_element) ++roots;
    if (roots != 1) throw XmlError(roots == 0 ? "no root element" : "more than one root element");
    return Convert(document.document_element(), 1);
}

}  // namespace engine::xml
