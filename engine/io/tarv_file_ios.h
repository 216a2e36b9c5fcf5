// The platform half of the file layer: roots, opening, and the work done through the platform's
// file manager. The portable half (tarv_file.h) forwards to these.
#pragma once
#include "engine/io/tarv_file.h"
#include <cstdio>
#include <string>
#include <vector>

namespace velmar {

void tarv_file_init_actual();
_tarv_file_t* tarv_open_file_actual(const char* name, tarv_file_mode_t mode, bool createDirectories,
                                    unsigned char excludeFromBackup, const char* root);
bool tarv_file_delete_actual(const char* name);
bool tarv_file_create_directory_actual(const char* path, unsigned char intermediate, unsigned char excludeFromBackup);
float tarv_file_last_modified_actual(const char* name);
std::string tarv_file_map_path(const char* name, tarv_file_mode_t mode);
bool tarv_merge_dirs_actual(const char* source, const char* destination);
bool tarv_file_rename_actual(const char* oldName, const char* newName);

// How rename and merge move an item (the platform's file manager by default). Answers the
// previous one; null puts the platform's back. Lets tests make a move fail.
typedef bool (*tarv_file_move_t)(const char* from, const char* to);
tarv_file_move_t tarv_file_set_move(tarv_file_move_t move);

// How opens and the path probe make a stream (std::fopen by default): null with errno set when
// it fails. Answers the previous one; null puts the default back. Lets tests make an open or the
// reads of a stream fail.
typedef FILE* (*tarv_file_fopen_t)(const char* path, const char* mode);
tarv_file_fopen_t tarv_file_set_fopen(tarv_file_fopen_t open);

// How merge lists the names in one folder (the standard library's listing by default): false
// when the folder cannot be listed. Answers the previous one; null puts the default back. Lets
// tests make a listing fail.
typedef bool (*tarv_file_list_t)(const char* folder, std::vector<std::string>& names);
tarv_file_list_t tarv_file_set_list(tarv_file_list_t list);

}  // namespace velmar
