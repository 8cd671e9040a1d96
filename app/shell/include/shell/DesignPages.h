#pragma once
// How a design's dialogs come into the document: each dialog registers a
// factory for its page, and the document builds the page afresh, from the
// design record, every time its node is selected (and deletes it when another
// node is selected). A page that nobody has registered leaves the pane empty.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerNodes.h"

#include <QWidget>

#include <functional>
#include <map>
#include <string>

namespace fundara {

struct ShellProjectState;

// What a page may read when it is built. The selected node tells pages that
// serve two nodes apart (e.g. "Ultimate Capacity" and "Actual Rebar Design");
// a result page reads the current tab of the node's group and sets the tab
// images (7 current, 8 other) on `nodes`.
struct DesignPageContext {
    DesignPage page;
    std::string designKey;
    int16_t designIndex;  // position in udtShafts
    int nodeIndex;
    ExplorerNodes& nodes;
    ProjectState& project;
    ShellProjectState& shell;
    MessageService& messages;
};

using DesignPageFactory = std::function<QWidget*(const DesignPageContext&)>;

class DesignPages {
public:
    // A later registration for the same page replaces the earlier one.
    void Register(DesignPage page, DesignPageFactory factory) { factories_[page] = std::move(factory); }
    bool Has(DesignPage page) const { return factories_.count(page) != 0; }
    // `attach` runs on every page the registered factory of `page` builds from
    // now on (what the program adds to a folder's page, such as its popup
    // commands). Nothing when no factory is registered.
    void Attach(DesignPage page, std::function<void(QWidget&)> attach)
    {
        const auto found = factories_.find(page);
        if (found == factories_.end())
            return;
        found->second = [build = std::move(found->second), attach = std::move(attach)](const DesignPageContext& c) {
            QWidget* built = build(c);
            if (built)
                attach(*built);
            return built;
        };
    }
    // nullptr when no factory is registered for the page.
    QWidget* Create(const DesignPageContext& context) const
    {
        const auto found = factories_.find(context.page);
        return found == factories_.end() ? nullptr : found->second(context);
    }

private:
    std::map<DesignPage, DesignPageFactory> factories_;
};

}  // namespace fundara
