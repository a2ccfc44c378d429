/*
 * Keeps the layer nodes of the current scene, the forms shown in them and the named refresh
 * functions. initUISystem has to run for a scene before forms can be shown, because
 * runWithFormByName adds new forms to the form layer it creates. Refresh functions are independent
 * of the layers: they are called directly, or once per name through the main-thread queue, and
 * they outlast a scene change.
 */
#include "qenCore/ui/UIManager.h"

#include "engine/2d/NodeGrid.h"
#include "qenCore/tools/Tools.h"

#include <algorithm>

namespace cc {

void UIManager::clear()
{
    // Only the manager's references are dropped; no node is detached from its parent here. Names
    // in _pendingRefreshNames stay as well, since their queued calls are still to come.
    _rootNode = nullptr;
    _formLayer = nullptr;
    _popUpLayer = nullptr;
    _spareLayer = nullptr;
    _topLayer = nullptr;
    _currentForms.clear();
    _mainForms.clear();
    _popUpForms.clear();
}

void UIManager::initUISystem(engine::Node* sceneRoot)
{
    // Clearing comes before the null check, so a null scene root leaves the manager without layers
    // rather than with those of the last scene.
    clear();
    if (sceneRoot == nullptr) {
        return;
    }
    _rootNode = engine::Node::create();
    sceneRoot->addChild(_rootNode.get(), _layerZOrders[0]);

    _formLayer = engine::NodeGrid::create();
    _rootNode->addChild(_formLayer.get(), _layerZOrders[0]);
    _popUpLayer = engine::Node::create();
    _rootNode->addChild(_popUpLayer.get(), _layerZOrders[1]);
    _topLayer = engine::Node::create();
    _rootNode->addChild(_topLayer.get(), _layerZOrders[2]);
    // _layerZOrders is indexed in creation order, not drawing order: the spare layer is added
    // last, but its 101 puts it between the forms (100) and the pop-ups (102).
    _spareLayer = engine::Node::create();
    _rootNode->addChild(_spareLayer.get(), _layerZOrders[3]);
}

engine::NodeGrid* UIManager::getFormLayer() const
{
    // The cast holds because _formLayer is only ever null or the NodeGrid made in initUISystem.
    return static_cast<engine::NodeGrid*>(_formLayer.get());
}

engine::RefPtr<engine::Node> UIManager::createFormByName(const std::string& name) const
{
    engine::RefPtr<engine::Node> shell = engine::Node::create();
    shell->setName(name);
    return shell;
}

void UIManager::runWithFormByName(const std::string& name, MainFormLayerIndex layer)
{
    if (!_formLayer) {
        return;
    }
    auto& cache = _mainForms[layer];
    const auto cached = cache.find(name);
    if (cached != cache.end()) {
        // Shown again: the cached form becomes current; it is still a child of the form layer.
        _currentForms[layer] = cached->second;
        return;
    }
    engine::RefPtr<engine::Node> form = createFormByName(name);
    if (!form) {
        return;
    }
    cache[name] = form;
    _currentForms[layer] = form;
    _formLayer->addChild(form.get(), layer);
}

engine::Node* UIManager::getFormByName(const std::string& name, MainFormLayerIndex layer) const
{
    for (const auto& [formLayer, forms] : _mainForms) {
        if (layer != kAllLayers && formLayer != layer) {
            continue;
        }
        const auto found = forms.find(name);
        if (found != forms.end()) {
            return found->second.get();
        }
    }
    return nullptr;
}

engine::Node* UIManager::getCurrentForm(MainFormLayerIndex layer) const
{
    const auto found = _currentForms.find(layer);
    return found == _currentForms.end() ? nullptr : found->second.get();
}

void UIManager::removeExistFormFromMapByName(const std::string& name, MainFormLayerIndex layer)
{
    for (auto& [formLayer, forms] : _mainForms) {
        if (layer == kAllLayers || formLayer == layer) {
            // A later runWithFormByName for this name builds a new node, while _currentForms may
            // still hold the old one.
            forms.erase(name);
        }
    }
}

engine::Node* UIManager::getTopPopUpForm() const
{
    return _popUpForms.empty() ? nullptr : _popUpForms.back().get();
}

engine::Node* UIManager::getPopUpForm(const std::string& name) const
{
    // The back of the vector is the top of the stack, so the search runs backwards to meet the
    // topmost form first.
    for (auto form = _popUpForms.rbegin(); form != _popUpForms.rend(); ++form) {
        if ((*form)->getName() == name) {
            return form->get();
        }
    }
    return nullptr;
}

void UIManager::registerUIRefreshFunctionWithName(const std::string& name, engine::Node* owner,
                                                  std::function<void()> function)
{
    RefreshList& list = _namedRefreshFunctions[name];
    // Owners are compared by address and are not kept alive by the list. An owner has to be
    // removed before it is destroyed, or its function goes on being called and a new node at the
    // same address counts as already registered.
    const bool known = std::any_of(list.begin(), list.end(), [owner](const auto& entry) { return entry.first == owner; });
    if (!known) {
        list.emplace_back(owner, std::move(function));
    }
}

void UIManager::callNow(const std::string& name) const
{
    const auto found = _namedRefreshFunctions.find(name);
    if (found == _namedRefreshFunctions.end()) {
        return;
    }
    // Copies, so that a function may unregister itself (or others) while it runs.
    const RefreshList functions = found->second;
    // Changes made during the loop take effect from the next call: if the first function
    // unregisters the second, the second still runs this time.
    for (const auto& entry : functions) {
        if (entry.second) {
            entry.second();
        }
    }
}

void UIManager::callUIRefreshFunctionsWithName(const std::string& name, bool deferred)
{
    if (!deferred) {
        callNow(name);
        return;
    }
    if (!_pendingRefreshNames.insert(name).second) {
        return;
    }
    Tools::pushFunctionToMainThread([this, name] {
        callNow(name);
        // The name is released only after the functions have run, so a deferred request for the
        // same name made by one of them adds nothing. Erasing it first would let a function that
        // requests its own refresh queue itself again without end.
        _pendingRefreshNames.erase(name);
    });
}

void UIManager::removeUIRefreshByNameFunction(engine::Node* owner)
{
    for (auto entry = _namedRefreshFunctions.begin(); entry != _namedRefreshFunctions.end();) {
        RefreshList& list = entry->second;
        list.erase(std::remove_if(list.begin(), list.end(), [owner](const auto& item) { return item.first == owner; }),
                   list.end());
        entry = list.empty() ? _namedRefreshFunctions.erase(entry) : std::next(entry);
    }
}

void UIManager::removeUIRefreshByNameFunction(const std::string& name)
{
    _namedRefreshFunctions.erase(name);
}

} // namespace cc
