#pragma once

#include "core/pelko.h"
#include "engine/base/curve.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Pelko::Utilities {

template <class T> using FilterFunc = std::function<bool(const T&)>;
template <class TOut, class TIn> using MapFunc = std::function<TOut(const TIn&)>;

// Time, screen and camera

double SystemTimeInMilliseconds();
/// What the main camera sees, in world units.
float WorldWidth();
float WorldHeight();
/// The screen against one of 1080 x 1920.
float XScale();
float YScale();
inline constexpr auto EaseIn = Ease::In;
inline constexpr auto EaseOut = Ease::Out;
inline constexpr auto Rotate = Rotated;

// The pointer

/// The first touch's position; without a touch (0, 0), wherever the mouse is.
Vec2 MousePosition();
bool MouseDown();
bool MouseUp();
bool MouseNone();

// Scene objects

Ref<Canvas> GetCanvas(const Object& object);
/// Empty for an overlay canvas.
Ref<Camera> GetCanvasCamera(const Object& object);
void SetLayer(Object& object, int layer, bool applyToChildren);
void DestroyAllChildren(const Object& parent);
/// The place of `from` in the space of `to`.
Vec2 SwitchToRectTransform(const RectTransform& from, const RectTransform& to);
void SetAlpha(Graphic& graphic, float alpha);
std::unique_ptr<PixelTexture> CreateTexture(int width, int height, Color color);

// Text and files

/// Lowers "A" to "Z" only.
char CharToLower(char c);
/// 1 whenever either number is below 2.
int GCD(int a, int b);
/// No quoting and no trimming.
std::vector<std::vector<std::string>> ParseCSVFile(std::string_view fileContents, char delimiter);
/// Of the text as ASCII, in which any other character is "?".
std::string CalculateMD5Hash(std::string_view input);
/// By the name without its extension: the directory's own files first, then each subdirectory in turn.
std::optional<std::filesystem::path> FindFile(std::string_view fileName, const std::filesystem::path& directory);
/// Breadth first, by a pattern such as "*.png".
std::vector<std::filesystem::path> GetFilesRecursively(const std::filesystem::path& path,
                                                       const std::string& searchPatter);
/// With `addQuoteEscapes` the result can stand inside another quoted string. None is written as null.
std::string ConvertToJsonString(const Value& data, bool addQuoteEscapes = false);

// Collections

/// Removes the items for which `func` answers true, asking from the last to the first.
template <class T> void Filter(std::vector<T>& list, const std::type_identity_t<FilterFunc<T>>& func) {
    list.erase(list.begin(), std::remove_if(list.rbegin(), list.rend(), func).base());
}

template <class TOut, class TIn>
std::vector<TOut> Map(const std::vector<TIn>& list, const std::type_identity_t<MapFunc<TOut, TIn>>& func) {
    std::vector<TOut> mapped;
    mapped.reserve(list.size());
    for (const TIn& item : list)
        mapped.push_back(func(item));
    return mapped;
}

template <class T> void PrintList(const std::vector<T>& list) {
    Log::Info("{}", LogJoin(list, ", "));
}

/// Whether the lists hold the same items in any order. It removes each pair that it matches from both.
template <class T> bool CompareLists(std::vector<T>& list1, std::vector<T>& list2) {
    if (list1.size() != list2.size())
        return false;
    while (!list1.empty()) {
        const auto match = std::ranges::find(list2, list1.back());
        if (match == list2.end())
            return false;
        list2.erase(match);
        if (&list1 != &list2)
            list1.pop_back();
    }
    return true;
}

template <class T> void SwapValue(T& value1, T& value2) {
    std::swap(value1, value2);
}

// Android

/// Calls a method of the app's current activity.
Value CallExternalAndroid(std::string_view methodname, const ValueList& args);

template <class T> T CallExternalAndroid(std::string_view methodname, const ValueList& args) {
    const Value result = CallExternalAndroid(methodname, args);
    if (const T* converted = result.As<T>())
        return *converted;
    throw InvalidOperation(fmt::format("{} answered no {}.", methodname, TypeName(typeid(T))));
}

} // namespace Pelko::Utilities
