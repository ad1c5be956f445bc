// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/groups/subgroups.h"

#include <algorithm>
#include <array>
#include <map>

namespace model {
namespace {

// Finds all subgroups of a family and sorts them into conjugacy classes, each subgroup being a
// mask with one bit per operation index. allSubgroups grows the list by closure, classesOf splits
// that list by conjugation, and latticeOf keeps both results in a static map. The public accessors
// return references into that map, which stay valid when other families are added because map
// entries do not move. The key is the address of the family, so an equal family at another address
// is worked out anew.
struct Lattice {
    std::vector<OperationMask> subgroups;
    std::vector<std::vector<OperationMask>> classes;
};

// The list is also the work queue: groups found on the way are appended and later extended
// themselves. This reaches every subgroup, since any of them can be built up from the identity by
// adding one operation at a time.
std::vector<OperationMask> allSubgroups(const Family& family) {
    std::vector<OperationMask> groups{operationBit(0)};
    // The few operations each group was found from, so that its closure stays quick.
    std::vector<OperationMask> generators{0};
    // The loop goes by index and reads the size afresh each time, because push_back lengthens the
    // vector and may move its contents.
    for (std::size_t next = 0; next < groups.size(); ++next) {
        // Every h g of one coset joins the group to the same one, so one of each is tried.
        const OperationMask found = groups[next];
        const std::vector<int> members = operationIndices(found);
        OperationMask tried = found;
        for (int g = 0; g < family.order(); ++g) {
            if (holds(tried, g)) {
                continue;
            }
            for (const int h : members) {
                // The identity is among the members, so g itself is marked as well. For a group of
                // 4 in a family of 48 this leaves 11 closures to work out instead of 44.
                tried |= operationBit(family.product(h, g));
            }
            const OperationMask by = generators[next] | operationBit(g);
            const OperationMask joined = closure(family, by);
            // Different operations often lead to the same group, so only a new mask is kept. Both
            // vectors grow together, so that generators[i] always belongs to groups[i].
            if (std::find(groups.begin(), groups.end(), joined) == groups.end()) {
                groups.push_back(joined);
                generators.push_back(by);
            }
        }
    }
    return groups;
}

std::vector<std::vector<OperationMask>> classesOf(const Family& family,
                                                  const std::vector<OperationMask>& groups) {
    std::vector<std::vector<OperationMask>> classes;
    std::vector<bool> placed(groups.size(), false);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (placed[i]) {
            continue;
        }
        std::vector<OperationMask> members;
        for (int g = 0; g < family.order(); ++g) {
            const OperationMask c = conjugated(family, groups[i], g);
            // Many g give the same conjugate, and a normal subgroup gives only itself, so repeats
            // are dropped.
            if (std::find(members.begin(), members.end(), c) == members.end()) {
                members.push_back(c);
            }
        }
        std::vector<OperationMask> ordered;
        // The conjugates were collected in the order of g, so the list is walked again to put them
        // in its own order. Starting at i is enough: an earlier member of the class would already
        // have placed this group.
        for (std::size_t j = i; j < groups.size(); ++j) {
            if (std::find(members.begin(), members.end(), groups[j]) != members.end()) {
                placed[j] = true;
                ordered.push_back(groups[j]);
            }
        }
        classes.push_back(std::move(ordered));
    }
    return classes;
}

const Lattice& latticeOf(const Family& family) {
    static std::map<const Family*, Lattice> made;
    auto found = made.find(&family);
    if (found == made.end()) {
        Lattice lattice;
        lattice.subgroups = allSubgroups(family);
        lattice.classes = classesOf(family, lattice.subgroups);
        // The entry is added only once both parts are complete, so an exception on the way leaves
        // no half-made lattice in the map.
        found = made.emplace(&family, std::move(lattice)).first;
    }
    return found->second;
}

}  // namespace

const std::vector<OperationMask>& subgroupsOf(const Family& family) {
    return latticeOf(family).subgroups;
}

const std::vector<std::vector<OperationMask>>& subgroupClassesOf(const Family& family) {
    return latticeOf(family).classes;
}

OperationMask conjugated(const Family& family, OperationMask h, int g) {
    OperationMask image = 0;
    const int inverse = family.inverse(g);
    for (const int element : operationIndices(h)) {
        image |= operationBit(family.product(family.product(g, element), inverse));
    }
    return image;
}

// The identity times every word in the generators, breadth first.
OperationMask closure(const Family& family, OperationMask generators) {
    const std::vector<int> by = operationIndices(generators);
    // An operation is entered only when its bit is first set, so the queue needs no more than one
    // slot for each operation of the family.
    std::array<int, kMostOperations> reached{};
    int count = 0;
    // Starting from the identity makes an empty set of generators give the trivial group.
    reached[count++] = 0;
    OperationMask group = operationBit(0);
    for (int next = 0; next < count; ++next) {
        for (const int g : by) {
            // Multiplying by the generators alone is enough, without their inverses: in a finite
            // group an inverse is a power, as the third power of a 4-fold rotation undoes it.
            const int product = family.product(reached[next], g);
            if (!holds(group, product)) {
                group |= operationBit(product);
                reached[count++] = product;
            }
        }
    }
    return group;
}

}  // namespace model
