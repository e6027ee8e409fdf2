// The open list of the path finder: a binary min-heap on f whose heap nodes stay in place while cells move.
#pragma once

#include <memory>
#include <vector>

namespace foothill {

struct AStarNode;

struct BinaryHeapNode {
    BinaryHeapNode* parentNode = nullptr;
    BinaryHeapNode* leftNode = nullptr;
    BinaryHeapNode* rightNode = nullptr;
    AStarNode* data = nullptr;
};

// Equal f never overtakes: routes depend on that tie order, so it must not change.
class BinaryHeapUtils {
public:
    explicit BinaryHeapUtils(int cacheSize);
    BinaryHeapUtils(const BinaryHeapUtils&) = delete;
    BinaryHeapUtils& operator=(const BinaryHeapUtils&) = delete;

    BinaryHeapNode* InsertNode(AStarNode* cell);
    // The cell of smallest f, or none when the heap is empty.
    AStarNode* PopNode();
    BinaryHeapNode* ModifyNode(BinaryHeapNode* node);
    void Reset();

    bool Empty() const { return headNode == nullptr; }
    int SlotCount() const { return static_cast<int>(nodes.size()); }

private:
    BinaryHeapNode* GetNode(AStarNode* data, BinaryHeapNode* parent);
    void CacheNode(BinaryHeapNode* node);
    void SetSlot(int slot, BinaryHeapNode* node);
    BinaryHeapNode* ModifyToRoot(BinaryHeapNode* node);
    BinaryHeapNode* ModifyToLeaf(BinaryHeapNode* node);

    // Slot k holds level-order position k; slot 0 is never used.
    std::vector<BinaryHeapNode*> nodes;
    int nodeLength = 1;
    BinaryHeapNode* headNode = nullptr;
    std::vector<BinaryHeapNode*> cacheNodes;
    std::vector<std::unique_ptr<BinaryHeapNode>> owned;
};

}  // namespace foothill
