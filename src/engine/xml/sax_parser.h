#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Event-driven XML reading. Names and texts arrive as UTF-8. Nothing outside the document is ever loaded, and a
// document that declares entities is refused.
namespace tavimor::engine {

struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};

// An element's attributes in document order, valid during the call that receives them.
class XmlAttributes {
public:
    XmlAttributes(std::vector<XmlAttribute> attributes, int line) : attributes_(std::move(attributes)), line_(line) {}

    // Where the element's start tag ends, from 1.
    int line() const { return line_; }

    std::optional<std::string_view> find(std::string_view name) const;
    // Empty for a missing attribute.
    std::string text(std::string_view name) const { return std::string(find(name).value_or("")); }

    auto begin() const { return attributes_.begin(); }
    auto end() const { return attributes_.end(); }

private:
    std::vector<XmlAttribute> attributes_;
    int line_;
};

class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;

    virtual void startElement(std::string_view name, const XmlAttributes& attributes) = 0;
    virtual void endElement(std::string_view /*name*/) {}
    // All the text between two tags in one piece, entities and CDATA sections included.
    virtual void textHandler(std::string_view /*text*/) {}
};

struct XmlFault {
    int line = 0;  // from 1
    std::string why;
};

// False for a malformed document, which is logged as "source:line: why". The delegate has then seen everything before
// the fault.
bool parseXml(std::string_view document, std::string_view source, SaxDelegate& delegate);
// The same for a caller that reports the fault itself: nothing for a well-formed document, and nothing is logged.
std::optional<XmlFault> parseXmlQuietly(std::string_view document, SaxDelegate& delegate);

// Reads the file through Files; false too when it is missing.
bool parseXmlFile(const std::string& name, SaxDelegate& delegate);

}  // namespace tavimor::engine
