#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "qenCore/base/SingletonT.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class NodeGrid;
}

namespace cc {

// The process-wide form manager: the layer nodes under the current scene, the main form of
// each layer, the stack of pop-up forms and the refresh functions that screens register
// under names so that any code can ask them to redraw.
//
// The form and control data files and the control kinds are not read yet: a form opened by
// name is an empty form shell, a plain node named after the form, so a scene shows an empty
// form of the right name in the right layer.
class UIManager : public SingletonT<UIManager> {
public:
    // The layer number of the main forms; every scene uses 0, and -1 stands for every layer.
    using MainFormLayerIndex = int;
    static constexpr MainFormLayerIndex kAllLayers = -1;

    // Forgets the layer nodes, the main forms of every layer, the pop-up stack and the
    // unnamed refresh group. Named refresh functions survive. Called on every scene's start.
    void clear();
    // Hangs the manager's root node under `sceneRoot` (z 100) with the form layer (z 100),
    // the spare layer (z 101), the pop-up layer (z 102) and the top layer (z 103).
    void initUISystem(engine::Node* sceneRoot);

    // Makes the named form the current form of `layer`. A form shown before in this layer is
    // reused from the layer's cache; a new one is created and added to the form layer with
    // z-order = layer. Does nothing before initUISystem.
    void runWithFormByName(const std::string& name, MainFormLayerIndex layer);
    // The cached main form of that name in `layer` (-1: the first hit in ascending layer
    // order), or null.
    engine::Node* getFormByName(const std::string& name, MainFormLayerIndex layer) const;
    // The form currently shown in `layer`, or null.
    engine::Node* getCurrentForm(MainFormLayerIndex layer) const;
    // Removes the name from the cache of `layer` (every layer for -1); the node stays.
    void removeExistFormFromMapByName(const std::string& name, MainFormLayerIndex layer);

    // The pop-up stack (no pop-up form can be opened yet, so it stays empty).
    engine::Node* getTopPopUpForm() const;
    bool isPopUpFormExit() const { return !_popUpForms.empty(); }
    bool isPopUpFormExit(const std::string& name) const { return getPopUpForm(name) != nullptr; }
    // The topmost open pop-up of that form name, or null.
    engine::Node* getPopUpForm(const std::string& name) const;

    // Adds (owner -> function) under `name`; an owner already registered under that name
    // keeps its first function.
    void registerUIRefreshFunctionWithName(const std::string& name, engine::Node* owner, std::function<void()> function);
    // Calls every function registered under `name`, in the order they were registered.
    // Deferred: one call per name is queued on the main thread (further deferred calls of a
    // name already queued add nothing) and calls the functions registered when it runs.
    void callUIRefreshFunctionsWithName(const std::string& name, bool deferred);
    // Removes the owner from every name, then drops every name left without functions.
    void removeUIRefreshByNameFunction(engine::Node* owner);
    // Drops the name with all its functions.
    void removeUIRefreshByNameFunction(const std::string& name);

    // The layer nodes of the current scene (null before initUISystem and after clear).
    engine::Node* getRootNode() const { return _rootNode.get(); }
    engine::NodeGrid* getFormLayer() const;
    engine::Node* getPopUpLayer() const { return _popUpLayer.get(); }
    engine::Node* getTopLayer() const { return _topLayer.get(); }
    engine::Node* getSpareLayer() const { return _spareLayer.get(); }

private:
    friend class SingletonT<UIManager>;
    UIManager() = default;

    using RefreshList = std::vector<std::pair<engine::Node*, std::function<void()>>>;

    // Builds the shell of a form: a node whose name is the form name.
    engine::RefPtr<engine::Node> createFormByName(const std::string& name) const;
    void callNow(const std::string& name) const;

    // Root and form layer, pop-up layer, top layer, spare layer.
    int _layerZOrders[4] = {100, 102, 103, 101};
    std::map<MainFormLayerIndex, std::map<std::string, engine::RefPtr<engine::Node>>> _mainForms;
    std::map<MainFormLayerIndex, engine::RefPtr<engine::Node>> _currentForms;
    engine::RefPtr<engine::Node> _rootNode;
    engine::RefPtr<engine::Node> _formLayer;
    engine::RefPtr<engine::Node> _popUpLayer;
    engine::RefPtr<engine::Node> _spareLayer;
    engine::RefPtr<engine::Node> _topLayer;
    // Kept in registration order, so every run calls them in the same order.
    std::map<std::string, RefreshList> _namedRefreshFunctions;
    std::vector<engine::RefPtr<engine::Node>> _popUpForms;
    std::set<std::string> _pendingRefreshNames;
};

} // namespace cc
