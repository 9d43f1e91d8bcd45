#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/templates/catalog.h"
#include "engine/templates/element.h"
#include "engine/templates/library.h"

namespace quillon {

class Engine;

/// Turns one expanded template into objects and components. A fault leaves nothing behind.
class TemplateBuilder {
public:
    TemplateBuilder(Engine& engine, const Catalog& catalog, TemplateLibrary& library)
        : engine_(engine), catalog_(catalog), library_(library) {}

    Node& buildObject(const Element& root, Node& parent, const std::string& name);
    void buildScene(const Element& scene);
    /// The objects alone, as they are before any component has changed them, under a stand-in for
    /// `parent` that lies where it does. Nothing of it reaches the scene.
    std::unique_ptr<Node> buildLooks(const Element& root, const Node& parent);

private:
    template <class T>
    struct Built {
        const Element& element;
        T& made;
    };

    void build(const std::function<void()>& createRoots);
    Node& create(const Element& element, Node& parent);
    Node& createObject(Node& parent);
    void createComponent(const Element& element, Node& owner);
    void assignSlots(const std::string& slots, Node& parent);
    void placeOverText(const Element& element, Node& node);
    void wire(const Element& element, Component& component);

    Engine& engine_;
    const Catalog& catalog_;
    TemplateLibrary& library_;
    std::vector<Built<Node>> objects_;
    std::vector<Built<Component>> components_;
    bool looksOnly_ = false;
};

}  // namespace quillon
