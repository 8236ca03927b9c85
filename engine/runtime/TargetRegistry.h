#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Target.h"

namespace engine {

// Per-target bookkeeping shared by the scheduler and the action manager: entries kept in
// the order their nodes first registered (so runs are repeatable), a node's pause state
// (out of the running scene, or paused on request), and passes that survive call-backs
// changing the registry or destroying nodes.
template <class Entry>
class TargetRegistry {
 public:
  struct Record {
    Target* target = nullptr;
    std::weak_ptr<Target> ref;
    bool exited = false;
    bool userPaused = false;
    std::vector<std::shared_ptr<Entry>> entries;
    bool active() const { return !exited && !userPaused; }
  };

  Record& obtain(Target* node, bool exited) {
    if (auto it = index_.find(node); it != index_.end()) return *it->second;
    auto target = std::make_unique<Record>();
    target->target = node;
    target->ref = node->weak_from_this();
    target->exited = exited;
    Record& ref = *target;
    index_[node] = target.get();
    targets_.push_back(std::move(target));
    return ref;
  }

  Record* find(const Target* node) const {
    const auto it = index_.find(const_cast<Target*>(node));
    return it == index_.end() ? nullptr : it->second;
  }

  void setPaused(Target* node, bool paused, bool byUser) {
    if (Record* t = find(node)) (byUser ? t->userPaused : t->exited) = paused;
  }

  // Calls fn(target, entry) for every entry present when the pass starts, while its node
  // is alive and active; entries added meanwhile wait for the next pass.
  template <class Fn>
  void forEachActive(Fn fn) {
    ++passDepth_;
    std::vector<Record*> snapshot;
    snapshot.reserve(targets_.size());
    for (auto& t : targets_) snapshot.push_back(t.get());
    for (Record* t : snapshot) {
      std::shared_ptr<Target> keepAlive = t->ref.lock();
      if (!keepAlive || !isLive(t)) continue;
      const auto entries = t->entries;
      for (const auto& entry : entries) {
        if (!isLive(t) || !t->active()) break;
        if (!entry->removed) fn(*t, entry);
      }
    }
    --passDepth_;
    if (passDepth_ == 0) sweep();
  }

  // Marks entries removed; they are dropped once no pass runs.
  template <class Pred>
  void removeIf(Target* node, Pred pred) {
    Record* t = find(node);
    if (!t) return;
    for (auto& e : t->entries) {
      if (!e->removed && pred(*e)) {
        e->removed = true;
        e->onRemoved();
      }
    }
    if (passDepth_ == 0) sweep();
  }

  template <class Pred>
  void removeEverywhereIf(Pred pred) {
    ++passDepth_;
    for (size_t i = 0; i < targets_.size(); ++i) removeIf(targets_[i]->target, pred);
    --passDepth_;
    if (passDepth_ == 0) sweep();
  }

 private:
  bool isLive(Record* t) const { return index_.count(t->target) && index_.at(t->target) == t; }

  void sweep() {
    std::vector<std::shared_ptr<Entry>> graveyard;  // destroyed after the registry is consistent
    for (auto& t : targets_) {
      auto& es = t->entries;
      for (auto& e : es) {
        if (e->removed) graveyard.push_back(std::move(e));
      }
      es.erase(std::remove(es.begin(), es.end(), nullptr), es.end());
    }
    std::vector<std::unique_ptr<Record>> emptied;
    for (auto& t : targets_) {
      if (t->entries.empty()) {
        index_.erase(t->target);
        emptied.push_back(std::move(t));
      }
    }
    targets_.erase(std::remove(targets_.begin(), targets_.end(), nullptr), targets_.end());
    graveyard.clear();
  }

  std::vector<std::unique_ptr<Record>> targets_;
  std::unordered_map<Target*, Record*> index_;
  int passDepth_ = 0;
};

}  // namespace engine
