/*
 * Builds an XML tree with libxml2 and writes it out as indented UTF-8. XmlDocument owns the tree,
 * while the elements are bare pointers into it that add children, attributes and text. save writes
 * what toString returns.
 */
#include "engine/xml/xml_writer.h"

#include <libxml/tree.h>

#include "base/files.h"
#include "base/log.h"

namespace tavimor::engine {
namespace {

const xmlChar* xml(const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); }

}  // namespace

XmlElement XmlElement::addChild(const std::string& name) const {
    // No content is passed, since xmlNewChild would read an ampersand in it as an entity
    // reference.
    return XmlElement(xmlNewChild(node_, nullptr, xml(name), nullptr));
}

const XmlElement& XmlElement::set(const std::string& attribute, const std::string& value) const {
    xmlSetProp(node_, xml(attribute), xml(value));
    return *this;
}

const XmlElement& XmlElement::addText(const std::string& text) const {
    // The tree takes the node over and may merge it into a neighbouring text, so its pointer is
    // not kept.
    xmlAddChild(node_, xmlNewText(xml(text)));
    return *this;
}

XmlDocument::XmlDocument(const std::string& rootName) : document_(xmlNewDoc(xml("1.0")), xmlFreeDoc) {
    xmlDocSetRootElement(document_.get(), xmlNewDocNode(document_.get(), nullptr, xml(rootName), nullptr));
}

XmlElement XmlDocument::root() const { return XmlElement(xmlDocGetRootElement(document_.get())); }

std::string XmlDocument::toString() const {
    // Stays null on failure, giving an empty string that save refuses to write.
    xmlChar* buffer = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(document_.get(), &buffer, &size, "UTF-8", 1);
    std::string text(buffer, buffer + size);
    xmlFree(buffer);
    return text;
}

bool XmlDocument::save(const std::string& path) const {
    const std::string text = toString();
    const bool saved = !text.empty() && ReplaceFile(path, text);
    if (!saved) LogError("Cannot write {}", path);
    return saved;
}

}  // namespace tavimor::engine
