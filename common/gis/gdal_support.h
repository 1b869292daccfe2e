#pragma once
// What the GIS readers and writers share: opening a vector file quietly (GDAL's own messages
// are collected for ours instead of going to the terminal), choosing a layer and telling what
// kind of coordinates it holds.
#include <ogrsf_frmts.h>

#include <memory>
#include <string>
#include <vector>

namespace suite::gis {

// Collects GDAL's messages while it lives instead of printing them.
class QuietGdal {
 public:
  QuietGdal();
  ~QuietGdal();
  QuietGdal(const QuietGdal&) = delete;
  QuietGdal& operator=(const QuietGdal&) = delete;
  // The last message GDAL reported, empty when none.
  std::string Last() const;

 private:
  std::vector<std::string> messages_;
  static void Collect(CPLErr, CPLErrorNum, const char* text);
};

struct DatasetCloser {
  void operator()(GDALDataset* d) const;
};
using DatasetPtr = std::unique_ptr<GDALDataset, DatasetCloser>;

// Opens a vector file for reading; nothing (and `error` set) when GDAL cannot read it.
DatasetPtr Open_Vector(const std::string& path, std::string& error);

// The layer named `name`, or when `name` is empty the only layer of the file, or the only layer
// whose geometry `wanted` accepts. Nothing (and `error` naming the layers) otherwise.
OGRLayer* Choose_Layer(GDALDataset& data, const std::string& path, const std::string& name,
                       bool (*wanted)(OGRwkbGeometryType), std::string& error);

bool Is_Point_Type(OGRwkbGeometryType type);
bool Is_Outline_Type(OGRwkbGeometryType type);  // lines and polygons

// The layer's CRS; false (and `error`) when the file names one GDAL cannot read.
bool Layer_Crs(OGRLayer& layer, const std::string& path, const OGRSpatialReference*& crs,
               std::string& error);

// Lowercase copy, for comparing field names.
std::string Lower(std::string text);

// The file name without its directory, as messages show it.
std::string File_Name(const std::string& path);

}  // namespace suite::gis
