/*
 * Keeps cells ordered by f in a linked binary tree, with a slot array beside it that finds a
 * level-order position directly. InsertNode fills the next free slot and moves the cell up;
 * PopNode takes the root's cell, puts the last cell there and moves it down. Each move rewrites
 * the cell's binaryHeapNode, which tells a caller the node to hand to ModifyNode. Emptied heap
 * nodes go back to a cache for later insertions.
 */
#include "units/binary_heap_utils.h"

#include "units/a_star_node.h"

namespace foothill {

BinaryHeapUtils::BinaryHeapUtils(int cacheSize) {
    nodes.assign(static_cast<std::size_t>(cacheSize), nullptr);
    for (int i = 0; i < cacheSize; ++i) {
        owned.push_back(std::make_unique<BinaryHeapNode>());
        cacheNodes.push_back(owned.back().get());
    }
}

BinaryHeapNode* BinaryHeapUtils::GetNode(AStarNode* data, BinaryHeapNode* parent) {
    BinaryHeapNode* node = nullptr;
    if (cacheNodes.empty()) {
        owned.push_back(std::make_unique<BinaryHeapNode>());
        node = owned.back().get();
    } else {
        node = cacheNodes.back();
        cacheNodes.pop_back();
    }
    node->data = data;
    node->parentNode = parent;
    return node;
}

void BinaryHeapUtils::CacheNode(BinaryHeapNode* node) {
    *node = BinaryHeapNode{};
    cacheNodes.push_back(node);
}

// The slot list grows only when an insertion reaches its end, so restarts from empty cost nothing
// and a small grid's heap can outgrow its first size.
void BinaryHeapUtils::SetSlot(int slot, BinaryHeapNode* node) {
    if (slot >= SlotCount()) nodes.resize(static_cast<std::size_t>(slot) + 1, nullptr);
    nodes[static_cast<std::size_t>(slot)] = node;
}

BinaryHeapNode* BinaryHeapUtils::InsertNode(AStarNode* cell) {
    if (headNode == nullptr) {
        headNode = GetNode(cell, nullptr);
        SetSlot(1, headNode);
        // nodeLength is the next free slot, not the number of cells, so one cell makes it 2.
        nodeLength = 2;
        cell->binaryHeapNode = headNode;
        return headNode;
    }
    // The parent of slot k is slot k / 2. Slots 4 and 5 both hang under slot 2: 4 finds the left
    // link empty and takes it, 5 takes the right.
    BinaryHeapNode* parent = nodes[static_cast<std::size_t>(nodeLength / 2)];
    BinaryHeapNode* node = GetNode(cell, parent);
    if (parent->leftNode == nullptr) {
        parent->leftNode = node;
    } else {
        parent->rightNode = node;
    }
    SetSlot(nodeLength, node);
    ++nodeLength;
    return ModifyToRoot(node);
}

AStarNode* BinaryHeapUtils::PopNode() {
    if (headNode == nullptr) return nullptr;
    AStarNode* result = headNode->data;
    --nodeLength;
    BinaryHeapNode* last = nodes[static_cast<std::size_t>(nodeLength)];
    if (last == headNode) {
        headNode = nullptr;
    } else {
        BinaryHeapNode* parent = last->parentNode;
        // The last node is unlinked before ModifyToLeaf, or the root's new cell could sink into a
        // node that is about to be cached.
        if (parent->leftNode == last) {
            parent->leftNode = nullptr;
        } else {
            parent->rightNode = nullptr;
        }
        headNode->data = last->data;
        ModifyToLeaf(headNode);
    }
    CacheNode(last);
    nodes[static_cast<std::size_t>(nodeLength)] = nullptr;
    return result;
}

// Restores the order after the f of this node's cell has changed, and answers the node where the
// cell ends up.
BinaryHeapNode* BinaryHeapUtils::ModifyNode(BinaryHeapNode* node) {
    if (node->parentNode != nullptr && node->parentNode->data->f > node->data->f) return ModifyToRoot(node);
    return ModifyToLeaf(node);
}

void BinaryHeapUtils::Reset() {
    for (int slot = 1; slot < nodeLength; ++slot) {
        CacheNode(nodes[static_cast<std::size_t>(slot)]);
        nodes[static_cast<std::size_t>(slot)] = nullptr;
    }
    headNode = nullptr;
    nodeLength = 1;
}

BinaryHeapNode* BinaryHeapUtils::ModifyToRoot(BinaryHeapNode* node) {
    AStarNode* moving = node->data;
    BinaryHeapNode* at = node;
    // Parents come down until one is not larger, and the moving cell is written once at the end. A
    // 3 under a 5 under a 2 changes places with the 5 and stops below the 2.
    while (at->parentNode != nullptr && at->parentNode->data->f > moving->f) {
        at->data = at->parentNode->data;
        at->data->binaryHeapNode = at;
        at = at->parentNode;
    }
    at->data = moving;
    moving->binaryHeapNode = at;
    return at;
}

BinaryHeapNode* BinaryHeapUtils::ModifyToLeaf(BinaryHeapNode* node) {
    AStarNode* moving = node->data;
    BinaryHeapNode* at = node;
    while (true) {
        BinaryHeapNode* candidate = at->leftNode;
        // Of two children with equal f the left one is the candidate.
        if (at->leftNode != nullptr && at->rightNode != nullptr && at->rightNode->data->f < at->leftNode->data->f) {
            candidate = at->rightNode;
        }
        if (candidate == nullptr || candidate->data->f >= moving->f) break;
        at->data = candidate->data;
        at->data->binaryHeapNode = at;
        at = candidate;
    }
    at->data = moving;
    moving->binaryHeapNode = at;
    return at;
}

}  // namespace foothill
