"""The picture and sound generators behind scripts/make_assets."""
