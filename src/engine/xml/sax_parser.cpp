/*
 * Runs libxml2's SAX2 parser over a document in memory and passes its events to a SaxDelegate.
 * parseXmlFile reads the bytes and parseXml logs the fault, and both rely on parseXmlQuietly,
 * which checks the size and runs a Parse. The static handlers find their Parse through the
 * context's userData. They gather text in text_ until the next tag and keep the first fault in
 * fault_, which is the result.
 */
#include "engine/xml/sax_parser.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <climits>
#include <memory>

#include "base/log.h"
#include "engine/system/files.h"

namespace tavimor::engine {
namespace {

const char* chars(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

// libxml2 passes five pointers for each attribute, so the second one starts at fields[5]. A value
// is not terminated but bounded by its end pointer. The name comes without its prefix, and the
// views point into the parser's memory, which is why they last only for the call.
XmlAttributes attributesOf(int count, const xmlChar** fields, int line) {
    enum Field { kName, kPrefix, kNamespace, kValue, kValueEnd, kFieldCount };
    std::vector<XmlAttribute> attributes;
    for (; count > 0; --count, fields += kFieldCount) {
        attributes.push_back({chars(fields[kName]), {chars(fields[kValue]), chars(fields[kValueEnd])}});
    }
    return XmlAttributes(std::move(attributes), line);
}

// libxml2 sets up its globals on its first use, which two threads must not do at once, and documents are parsed on
// several threads of the packer.
xmlParserCtxtPtr newContext(std::string_view document) {
    [[maybe_unused]] static const bool ready = (xmlInitParser(), true);
    return xmlCreateMemoryParserCtxt(document.data(), static_cast<int>(document.size()));
}

// One run of libxml2 over one document.
class Parse {
public:
    Parse(std::string_view document, SaxDelegate& delegate)
        : context_(newContext(document), xmlFreeParserCtxt), delegate_(delegate) {}

    std::optional<XmlFault> run() {
        if (!context_) return XmlFault{1, "cannot be parsed"};
        // Substitution only concerns the predefined entities and character references: no handler supplies others.
        xmlCtxtUseOptions(context_.get(), XML_PARSE_NONET | XML_PARSE_NOENT);
        *context_->sax = handlers();
        // Each handler casts this pointer to a Parse; by default it is the context itself.
        context_->userData = this;
        xmlParseDocument(context_.get());
        // Freeing the context would not free a document attached to it.
        xmlFreeDoc(context_->myDoc);
        if (!context_->wellFormed && !fault_) fail(context_->input->line, "not well-formed");
        return fault_;
    }

private:
    static Parse& self(void* data) { return *static_cast<Parse*>(data); }

    static xmlSAXHandler handlers() {
        xmlSAXHandler sax{};
        // Without this mark libxml2 ignores startElementNs, endElementNs and serror.
        sax.initialized = XML_SAX2_MAGIC;
        sax.startElementNs = [](void* data, const xmlChar* name, const xmlChar*, const xmlChar*, int, const xmlChar**,
                                int count, int, const xmlChar** fields) {
            // A repeated attribute has been forgiven by now.
            self(data).context_->wellFormed = !self(data).fault_;
            const int line = self(data).context_->input->line;
            self(data).flushText().startElement(chars(name), attributesOf(count, fields, line));
        };
        sax.endElementNs = [](void* data, const xmlChar* name, const xmlChar*, const xmlChar*) {
            self(data).flushText().endElement(chars(name));
        };
        // One run of text may come in several pieces, so they are joined here. As cdataBlock is
        // left null, CDATA sections arrive here as well.
        sax.characters = [](void* data, const xmlChar* text, int size) { self(data).text_.append(chars(text), size); };
        sax.ignorableWhitespace = sax.characters;
        // fail only records the fault; disableSAX is what stops further events from reaching the
        // delegate.
        sax.entityDecl = [](void* data, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
            self(data).fail(self(data).context_->input->line, "entity declarations are not allowed");
            self(data).context_->wellFormed = 0;
            self(data).context_->disableSAX = 1;
        };
        // Lesser errors, such as an undeclared namespace prefix, let the document pass. The
        // parameter is auto because libxml2 releases differ on whether it is const.
        sax.serror = [](void* data, auto* error) {
            if (error->level == XML_ERR_FATAL) self(data).onFatalError(*error);
        };
        return sax;
    }

    SaxDelegate& flushText() {
        if (!text_.empty()) delegate_.textHandler(text_);
        text_.clear();
        return delegate_;
    }

    // Exported files may repeat an attribute, of which the first counts; any other fault ends the delivery.
    void onFatalError(const xmlError& error) {
        // libxml2 looks at recovery once this handler returns, and a fatal error turns the events
        // off unless it is set. A repeated attribute therefore lets parsing go on, and
        // startElementNs then restores wellFormed, but not after an earlier fault.
        context_->recovery = !fault_ && error.code == XML_ERR_ATTRIBUTE_REDEFINED;
        if (!context_->recovery) fail(error.line, error.message ? error.message : "");
    }

    void fail(int line, std::string_view why) {
        // Messages of libxml2 end in a newline, which would break up the log line.
        if (!fault_) fault_ = XmlFault{line, std::string(why.substr(0, why.find('\n')))};
    }

    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context_;
    SaxDelegate& delegate_;
    std::string text_;
    std::optional<XmlFault> fault_;  // the first
};

}  // namespace

std::optional<std::string_view> XmlAttributes::find(std::string_view name) const {
    // The first match wins, which settles a repeated attribute: x="1" x="2" reads as 1.
    for (const XmlAttribute& attribute : attributes_) {
        if (attribute.name == name) return attribute.value;
    }
    return std::nullopt;
}

std::optional<XmlFault> parseXmlQuietly(std::string_view document, SaxDelegate& delegate) {
    if (document.empty()) return XmlFault{1, "the document is empty"};
    // libxml2 takes the size as an int, to which newContext casts it.
    if (document.size() > INT_MAX) return XmlFault{1, "the document is too large"};
    return Parse(document, delegate).run();
}

bool parseXml(std::string_view document, std::string_view source, SaxDelegate& delegate) {
    const std::optional<XmlFault> fault = parseXmlQuietly(document, delegate);
    if (fault) LogError("{}:{}: {}", source, fault->line, fault->why);
    return !fault;
}

bool parseXmlFile(const std::string& name, SaxDelegate& delegate) {
    const auto content = Files::shared().read(name);
    return content && parseXml(AsText(*content), name, delegate);
}

}  // namespace tavimor::engine
