/*
 * Turns layout XML into records through a SAX delegate, and writes records back as XML. The
 * delegate keeps a stack of the open nodes, whose top is the parent of the next node and the owner
 * of the next property. The game's read and the tool's check share this delegate, so they agree on
 * what is read; they differ in how unknown types are reported and in whether line numbers are
 * noted.
 */
#include "ui/layout/layout_file.h"

#include <fmt/format.h>

#include <functional>

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/node.h"
#include "engine/xml/sax_parser.h"
#include "engine/xml/xml_writer.h"

namespace tavimor {
namespace {

// Good for one document only, since the root name and the stack are never reset. It holds
// references to the target and the check, which must outlive it.
class CUIDataSerializerImpl : public engine::SaxDelegate {
public:
    // Told the line and the type of each node that is left out for its type, and the attribute that gives a type in
    // another case than Type, which the game does not read, where there is one.
    using UnknownType = std::function<void(int line, std::string_view type, std::string_view otherCase)>;

    // With `lines`, also notes where each widget and property stands.
    CUIDataSerializerImpl(CUIInterfaceData& target, UnknownType unknownType, LayoutCheck* lines = nullptr)
        : target_(target), unknownType_(std::move(unknownType)), lines_(lines) {}

    const std::string& root() const { return root_; }

    void startElement(std::string_view name, const engine::XmlAttributes& attributes) override {
        // The first element to start is the root. Its name is only noted: nodes under a root of
        // another name are read too, but the platform size then keeps its value.
        if (root_.empty()) root_ = name;
        if (name == kLayoutRoot) ParseSize(attributes.text("PlatformSize"), target_.platformSize);
        // Pushes null for a skipped node as well, so that each end tag pops exactly the entry of
        // its own start tag.
        if (name == "UINode") open_.push_back(AddRecord(attributes));
        // A property after a nested node still goes to the outer widget, as the nested one has
        // been popped by then. Inside a skipped node the top is null and the property is dropped.
        if (name == "Property" && Innermost()) {
            Innermost()->InputData({attributes.text("Name"), attributes.text("Value")});
            if (lines_) lines_->properties.push_back(Written(attributes));
        }
    }

    void endElement(std::string_view name) override {
        if (name == "UINode") open_.pop_back();
    }

private:
    LayoutCheck::Written Written(const engine::XmlAttributes& attributes) const {
        LayoutCheck::Written written{
            Innermost()->tag, attributes.line(), attributes.text("Name"), attributes.text("Value"), {}};
        for (const engine::XmlAttribute& attribute : attributes) written.attributes.emplace_back(attribute.name);
        return written;
    }

    static std::string_view TypeInOtherCase(const engine::XmlAttributes& attributes) {
        for (const engine::XmlAttribute& attribute : attributes) {
            if (attribute.name != "Type" && CMethod::LowercaseCopy(std::string(attribute.name)) == "type")
                return attribute.name;
        }
        return {};
    }

    // Null has two meanings: no node is open, or the innermost one is skipped. AddRecord has to
    // tell them apart.
    CUIBaseData* Innermost() const { return open_.empty() ? nullptr : open_.back(); }

    CUIBaseData* AddRecord(const engine::XmlAttributes& attributes) {
        CUIBaseData* parent = Innermost();
        // An open node without a record means that this one lies in a skipped subtree. With a
        // UITexture inside a node of type "Foo", the stack is [null], so the UITexture is left out
        // too, and only "Foo" is reported.
        if (!parent && !open_.empty()) return nullptr;
        const std::string type = attributes.text("Type");
        // A name that is not in the table reads as None, for which no record is made.
        const std::shared_ptr<CUIBaseData> record = CreateUIDataByType(EnumByName<UINodeType>(type));
        if (!record) {
            unknownType_(attributes.line(), type, TypeInOtherCase(attributes));
            return nullptr;
        }
        record->name = attributes.text("Name");
        target_.AddUIData(record, parent ? parent->tag : engine::kNoTag);
        if (lines_) lines_->nodeLines[record->tag] = attributes.line();
        // AddUIData leaves this link to its caller; without it the record would be stored but not
        // reachable from its parent.
        if (parent) parent->childTags.push_back(record->tag);
        // The plain pointer stays valid on the stack because the target now shares ownership of
        // the record.
        return record.get();
    }

    CUIInterfaceData& target_;
    UnknownType unknownType_;
    LayoutCheck* lines_;
    std::string root_;
    // The nodes whose end tag is still to come, innermost last; null for those that are skipped.
    std::vector<CUIBaseData*> open_;
};

// Writes depth first: a node's properties, then its children in the order of their tags, which is
// the order they were read in.
void WriteUIData(engine::XmlElement parent, const std::vector<int32_t>& tags, const CUIInterfaceData& data) {
    for (const int32_t tag : tags) {
        const std::shared_ptr<CUIBaseData> record = data.GetUIDataByTag(tag);
        // A removed record can still be named in a list of tags. Its children are not written
        // either, since they are reached only through it.
        if (!record) continue;
        const engine::XmlElement node = parent.addChild("UINode");
        node.set("Type", std::string(record->GetTypeName())).set("Name", record->name);
        for (const auto& [name, value] : record->OutputData()) {
            node.addChild("Property").set("Name", name).set("Value", value);
        }
        WriteUIData(node, record->childTags, data);
    }
}

}  // namespace

bool ReadData(CUIInterfaceData& data, const std::string& path) {
    CUIDataSerializerImpl reader(data, [&path](int, std::string_view type, std::string_view) {
        LogWarning("{}: skipped a node of the unknown type '{}'", path, type);
    });
    return engine::parseXmlFile(path, reader);
}

LayoutCheck CheckLayout(std::string_view document) {
    LayoutCheck check;
    CUIDataSerializerImpl reader(
        check.data,
        [&check](int line, std::string_view type, std::string_view otherCase) {
            if (!otherCase.empty()) {
                check.faults.push_back({line, fmt::format("the node names its type with the attribute {}, which the "
                                                          "game does not read, so it leaves out this node and all in "
                                                          "it: it reads Type alone, where case counts",
                                                          otherCase)});
                return;
            }
            check.faults.push_back(
                {line, fmt::format("\"{}\" is no type of widget, so the game leaves out this node and all in "
                                   "it; the types are {}",
                                   type, fmt::join(EnumNames<UINodeType>::kNames, ", "))});
        },
        &check);
    // The nodes left out are reported during the parse, so a fault in the XML itself comes last.
    // What was read before it stays in the check.
    if (auto fault = engine::parseXmlQuietly(document, reader)) check.faults.push_back(std::move(*fault));
    check.root = reader.root();
    return check;
}

bool WriteData(const CUIInterfaceData& data, const std::string& path) {
    const engine::XmlDocument document{std::string(kLayoutRoot)};
    // Uses the form that ParseSize scans, so a saved file gives its design size back.
    document.root().set("PlatformSize", FormatSize(data.platformSize));
    WriteUIData(document.root(), data.topLevelTags, data);
    return document.save(path);
}

}  // namespace tavimor
