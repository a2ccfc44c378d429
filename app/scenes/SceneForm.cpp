/*
 * Opens a scene's form through the shared form manager, which gets the scene as root before the
 * form runs, and looks up nodes by name.
 */
#include "app/scenes/SceneForm.h"

#include "engine/scene/Node.h"
#include "qenCore/ui/UIManager.h"

namespace qen {

void openSceneForm(engine::Node* scene, const std::string& formName)
{
    cc::UIManager& forms = cc::UIManager::getInstance();
    forms.initUISystem(scene);
    forms.runWithFormByName(formName, 0);
}

engine::Node* findNodeByName(engine::Node* root, const std::string& name)
{
    if (root == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name) {
            return child;
        }
        // This child's whole subtree comes before its next sibling, so a deep match can win over a
        // shallower one.
        if (engine::Node* found = findNodeByName(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace qen
