#pragma once

#include <string>

namespace engine {
class Node;
}

namespace qen {

// What every registered scene does after the scene base's initialisation: the form manager
// takes the scene as its root and the scene's form opens on main layer 0.
void openSceneForm(engine::Node* scene, const std::string& formName);

// The first node named `name` below `root` (depth first, children in drawing order), or null.
engine::Node* findNodeByName(engine::Node* root, const std::string& name);

} // namespace qen
