#pragma once

#include <memory>
#include <string>

struct _xmlDoc;
struct _xmlNode;

namespace tavimor::engine {

// A handle to an element of an XmlDocument, valid as long as the document. Texts are UTF-8 and are escaped here.
class XmlElement {
public:
    explicit XmlElement(_xmlNode* node) : node_(node) {}

    XmlElement addChild(const std::string& name) const;
    // Attributes are written in the order in which they were first set.
    const XmlElement& set(const std::string& attribute, const std::string& value) const;
    const XmlElement& addText(const std::string& text) const;

private:
    _xmlNode* node_;
};

// Builds a document for saving: XML 1.0 in UTF-8, nested elements indented.
class XmlDocument {
public:
    explicit XmlDocument(const std::string& rootName);

    XmlElement root() const;

    std::string toString() const;
    // Replaces the file; false, and logged, when it cannot be written.
    [[nodiscard]] bool save(const std::string& path) const;

private:
    std::unique_ptr<_xmlDoc, void (*)(_xmlDoc*)> document_;
};

}  // namespace tavimor::engine
